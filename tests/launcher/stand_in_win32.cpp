// A stand-in for the program, the game and the editor on Windows, copied under their names. Each
// start appends to the log that VAZIZIR_STAND_IN_LOG names: its own name, each argument as it
// arrived, "read-only" or "writable" for each argument that is a file, and "--end--". Started as
// vazizir-main it counts its runs beside itself; when its folder has handoff\N for run N it
// copies that file to VAZIZIR0.BAT in the current directory and exits with 200, else with
// VAZIZIR_STAND_IN_EXIT (0 unset), having made the backup run VZBACKUP\<VAZIZIR_STAND_IN_RUN>
// where that is set, as a run that changed a file does. Started as second, it runs its arguments
// as a program, a second companion, and logs "second", that one's exit code and each line of its
// standard error; as DOSBox it does the same, an emulator running while the companion works (as
// dosbox, in lower case, it is the emulator that plays the game, and logs its start).
#include "platform/files/windows_sdk.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/code_page.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;

std::wstring Setting(const wchar_t* name) {
  std::wstring value(32768, L'\0');
  value.resize(GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
  return value;
}

fs::path OwnFile() {
  std::wstring own(MAX_PATH * 4, L'\0');
  own.resize(GetModuleFileNameW(nullptr, own.data(), static_cast<DWORD>(own.size())));
  return own;
}

int NextRun(const fs::path& count) {
  int n = 0;
  std::ifstream(count) >> n;
  std::ofstream(count) << ++n;
  return n;
}

std::ofstream OpenLog() {
  return std::ofstream(fs::path(Setting(L"VAZIZIR_STAND_IN_LOG")), std::ios::app | std::ios::binary);
}

int RunSecond(const std::string& name, const std::vector<std::string>& args) {
  const support::ProcessResult run = support::RunProcess({args.begin() + 1, args.end()}, support::CurrentEnvironment(),
                                                         std::chrono::seconds(30));
  std::ofstream log = OpenLog();
  log << name << '\n' << run.status << '\n';
  for (const char c : run.err) {
    if (c != '\r') log << c;
  }
  log << "--end--\n";
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const fs::path self = OwnFile();
  const std::vector<std::string> args = dos::Cp437Arguments(argc, argv);
  if (self.stem() == "second" || self.stem() == "DOSBox") return RunSecond(self.stem().string(), args);
  {
    std::ofstream log = OpenLog();
    log << self.stem().string() << '\n';
    for (std::size_t i = 1; i < args.size(); ++i) log << args[i] << '\n';
    for (int i = 1; i < argc; ++i) {
      const DWORD attributes = GetFileAttributesW(argv[i]);
      if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
      log << ((attributes & FILE_ATTRIBUTE_READONLY) != 0 ? "read-only" : "writable") << '\n';
    }
    log << "--end--\n";
  }
  if (self.stem() != "vazizir-main") return 0;
  const int run = NextRun(self.parent_path() / "main.count");
  const fs::path handOff = self.parent_path() / "handoff" / std::to_wstring(run);
  if (fs::exists(handOff)) {
    // CopyFileW: the file system library of MinGW does not replace an existing file.
    return CopyFileW(handOff.c_str(), L"VAZIZIR0.BAT", FALSE) ? 200 : 1;
  }
  if (const std::wstring run = Setting(L"VAZIZIR_STAND_IN_RUN"); !run.empty()) fs::create_directories(fs::path(L"VZBACKUP") / run);
  const std::wstring code = Setting(L"VAZIZIR_STAND_IN_EXIT");
  return code.empty() ? 0 : std::stoi(code);
}
