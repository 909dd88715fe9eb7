// Programs started with CreateProcessW: the program's file found here, never by a search that
// would look in the game's directory first, its arguments quoted one by one, and no batch file,
// which cmd would read as commands, % and & of a file name included. The user's own command
// line for the game goes to cmd, which is what it is written for.
#include "platform/files/windows_sdk.h"

#include <algorithm>
#include <cwctype>
#include <string>

#include "platform/files/code_page.h"
#include "platform/files/host_fs.h"
#include "platform/files/user_text_win32.h"
#include "platform/process/paths_win32.h"
#include "platform/process/process.h"

namespace dos::process {

namespace {

// The numbers a POSIX shell gives a command it cannot find or start, which RunResult speaks in.
constexpr int kNoSuchProgram = 127;
constexpr int kCannotStart = 126;
// What cmd ends with when it recognizes no command of the line (9009 is "not recognized as an
// internal or external command").
constexpr int kCmdDoesNotKnowIt = 9009;

bool IsBatchFile(const std::string& path) {
  std::wstring wide = Cp437ToWide(path);
  std::transform(wide.begin(), wide.end(), wide.begin(), [](wchar_t c) { return std::towlower(c); });
  return wide.ends_with(L".bat") || wide.ends_with(L".cmd");
}

bool HasSeparator(const std::string& name) {
  return std::any_of(name.begin(), name.end(), [](char c) { return IsHostSeparator(c) || c == ':'; });
}

// Windows starts a program only in a current directory that fits MAX_PATH with its trailing
// backslash and terminating zero, and says "path not found" of one longer, the program's own path
// however short: the user is told what is too long instead, and Windows is not asked (Wine 8,
// asked, damages the asking process's memory).
constexpr std::size_t kLongestStartDirectory = MAX_PATH - 2;

std::string StartDirectoryTooLong() {
  const DWORD length = GetCurrentDirectoryW(0, nullptr);
  // The length asked for counts the terminating zero, and a trailing backslash is the root's.
  if (length == 0 || length - 1 <= kLongestStartDirectory) return {};
  return "Windows starts no program in a directory whose path is longer than " +
         std::to_string(kLongestStartDirectory) + " characters, and the current one's has " + std::to_string(length - 1) +
         ": move the game's folder to a shorter path";
}

// The program's file and its whole command line, started and waited for.
RunResult Start(const std::string& program, const std::string& commandLine, const std::string& startIn = {}) {
  if (std::string tooLong = StartDirectoryTooLong(); !tooLong.empty()) return {kCannotStart, std::move(tooLong)};
  std::wstring line = Cp437ToWide(commandLine);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // The standard handles go to the program as they are, as a shell hands them on.
  const std::wstring directory = Cp437ToWide(startIn);
  if (!CreateProcessW(Cp437ToWide(program).c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                      startIn.empty() ? nullptr : directory.c_str(), &startup, &process)) {
    const DWORD error = GetLastError();
    return {error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? kNoSuchProgram : kCannotStart,
            ErrorText(error)};
  }
  CloseHandle(process.hThread);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  return {static_cast<int>(code), {}};
}

// Ctrl-C and Ctrl-Break reach every program of the console; the companion outlives them, while
// the program it runs has its own handlers, or none.
BOOL WINAPI OnInterrupt(DWORD event) { return event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? TRUE : FALSE; }

}  // namespace

RunResult Run(const std::vector<std::string>& argv, const std::string& startIn) {
  if (argv.empty()) return {kNoSuchProgram, "no program"};
  const std::string program = HasSeparator(argv[0]) ? ProgramAt(argv[0]) : FindOnPath(argv[0]);
  if (program.empty()) return {kNoSuchProgram, "not found on PATH"};
  if (IsBatchFile(program)) return {kCannotStart, "a batch file, which cmd would take its arguments as commands for"};
  return Start(program, WindowsCommandLine(argv), startIn);
}

RunResult RunCommandLine(const std::string& command) {
  std::string cmd = HostSetting("ComSpec").value_or("");
  if (cmd.empty()) {
    std::wstring system(MAX_PATH, L'\0');
    system.resize(GetSystemDirectoryW(system.data(), MAX_PATH));
    static_cast<void>(Cp437FromWide(system + L"\\cmd.exe", cmd));
  }
  // With /s cmd takes what stands between the first and the last quote as it is.
  RunResult run = Start(cmd, "cmd /s /c \"" + command + "\"");
  // cmd's own number for a command it does not know is the shell's 127.
  if (run.status == kCmdDoesNotKnowIt) run.status = kNoSuchProgram;
  return run;
}

void OutliveInterrupts() { SetConsoleCtrlHandler(OnInterrupt, TRUE); }

}  // namespace dos::process
