#include "platform/dos/runtime.h"

#include <cstdint>
#include <cstdlib>

#include "platform/dos/frame_pacing.h"
#include "platform/files/dir_listing.h"
#include "platform/files/dos_error.h"
#include "platform/files/dos_names.h"
#include "platform/files/line_wrap.h"
#include "platform/files/user_text.h"
#include "platform/files/working_dir.h"
#include "platform/dos/machine.h"

namespace dos {
namespace {

std::vector<std::string>& Params = Machine.Params;
std::uint32_t& RandSeed = Machine.RandSeed;

// DOS splits its command tail at every character 0 to 32 and knows no quoting, so a host
// argument with a space in it is two parameters, as it would have been there.
std::vector<std::string> SplitParameters(const std::vector<std::string>& arguments) {
  std::vector<std::string> params;
  for (const std::string& argument : arguments) {
    std::string param;
    for (const char c : argument) {
      if (static_cast<unsigned char>(c) <= 32) {
        if (!param.empty()) params.push_back(std::move(param));
        param.clear();
      } else {
        param += c;
      }
    }
    if (!param.empty()) params.push_back(std::move(param));
  }
  return params;
}

// A file that is not there most often means a program started in another directory than the
// user thinks: the report then names the directory a relative name was looked up in.
std::string ReportedName(DosError error, const std::string& fileName) {
  if (error != kFileNotFound && error != kPathNotFound) return fileName;
  if (!IsRelativeName(fileName)) return fileName;
  const std::string dir = CurrentHostDirectory();
  return dir.empty() ? fileName : fileName + " in " + dir;
}

// A one-line report of DOS text in the user's text, in lines that the terminal need not break, as
// a report reaches the backend: broken after the names are in the user's text, whose characters
// the breaking counts.
std::string Report(std::string_view line) { return line.empty() ? std::string() : WrapLines(UserText(line)) + '\n'; }

}  // namespace

void StartRuntime(ConsoleBackend& backend, const std::vector<std::string>& arguments) {
  Machine = MachineState{};
  UseBackend(backend);
  Params = SplitParameters(arguments);
  // A run in the same process (a test) starts with no listing kept, as a new process does; what
  // the test armed for the run stays armed, so this is no ResetFiles.
  ForgetListings();
}

int ParamCount() { return static_cast<int>(Params.size()); }

std::string ParamStr(int i) {
  if (i < 1 || i > ParamCount()) return {};
  return Params[static_cast<std::size_t>(i - 1)];
}

void ClaimConsole() {
  const ClaimResult claim = ClaimScreen();
  if (claim == ClaimResult::kClaimed) return;
  CurrentBackend().Exit(1, Report(claim == ClaimResult::kNotATerminal
                              ? "vazizir: standard input and output must be a terminal"
                              : "vazizir: this terminal cannot position the cursor (TERM is unset or dumb)"));
}

void Halt(int code, std::string_view errorLine) {
  ShowFrame();
  CurrentBackend().Exit(code, Report(errorLine));
  std::abort();  // Exit never returns; the compiler cannot see that through the virtual call
}

void FatalIoError(DosError error, const std::string& fileName) {
  const int number = DosNumber(error);
  Halt(number, "Runtime error " + std::to_string(number) + ": " + std::string(DosErrorText(error)) + " (" +
                   ReportedName(error, fileName) + ")");
}

void Delay(int ms) {
  ShowFrame();
  if (ms > 0) CurrentBackend().Sleep(ms);
}

int Random(int n) {
  // The linear congruential step of the Turbo Pascal runtime: cheap, and the same sequence on
  // every run, which keeps the dissolve reproducible.
  RandSeed = RandSeed * 134775813u + 1u;
  if (n <= 0) return 0;
  return static_cast<int>((static_cast<std::uint64_t>(RandSeed) * static_cast<std::uint64_t>(n)) >> 32);
}

}  // namespace dos
