#include "launcher/companion.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "launcher/build_info.h"
#include "launcher/command_line.h"
#include "launcher/drive_defaults.h"
#include "launcher/find_command.h"
#include "launcher/game_files.h"
#include "launcher/game_search.h"
#include "launcher/hand_off.h"
#include "launcher/notes.h"
#include "launcher/rescan_note.h"
#include "launcher/restore_command.h"
#include "launcher/usage.h"
#include "platform/files/dos_error.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_fs.h"
#include "platform/files/user_text.h"
#include "platform/files/working_dir.h"
#include "platform/process/directory_lock.h"
#include "platform/process/process.h"
#include "platform/protocol/companion_protocol.h"

namespace launcher {

namespace {

// A command line the companion cannot carry out, as sysexits.h numbers it: no DOS error number
// of the program's fatal report is the same.
constexpr int kUsageExit = 64;
// Another vazizir working in the same directory: sysexits.h's temporary failure, for the user to
// try again once it has ended.
constexpr int kBusyExit = 75;
constexpr int kNoProgramExit = 127;
constexpr std::string_view kProgramName = "vazizir-main";

std::string DirectoryOf(const std::string& file) {
  const auto slash = std::find_if(file.rbegin(), file.rend(), dos::IsHostSeparator);
  return slash == file.rend() ? std::string(".") : std::string(file.begin(), slash.base() - 1);
}

// The program that the companion at self runs: where an installed companion keeps it, else
// beside it, as in the build tree. In that order, so that a program left in bin by an older
// install is not taken for the new one. "" after saying where it looked, when there is none.
std::string FindProgram(const std::string& self) {
  const std::string dir = DirectoryOf(self);
  const std::string program = dos::process::ProgramFile(kProgramName);
  const std::string installed = dos::JoinHostPath(dos::JoinHostPath(dir, kProgramDirFromCompanion), program);
  const std::string beside = dos::JoinHostPath(dir, program);
  for (const std::string& place : {installed, beside}) {
    if (dos::process::IsExecutable(place)) return place;
  }
  Say(dos::UserText("cannot find the program " + installed + " nor " + beside));
  return {};
}

// The current directory as the user is to read it.
std::string CurrentDirectory() {
  const std::string dir = dos::CurrentUserDirectory();
  return dir.empty() ? "." : dir;
}

// The game's directory that a run works in: the current one, or in developer mode the built-in
// one where its drive has it, as the program finds it. The current one is "." to the host, which
// names it whatever characters its name has.
struct GameDirectory {
  std::string host;
  std::string shown;  // as the user reads it
};

GameDirectory FindGameDirectory(bool developer) {
  std::string mapped;
  std::string_view last;
  if (developer && dos::ResolveDirectory(dos::companion::kDeveloperGameDir, mapped, last) == dos::kOk) {
    return {mapped, dos::UserText(mapped)};
  }
  return {".", CurrentDirectory()};
}

}  // namespace

int RunCompanion(const std::string& argv0, const std::vector<std::string>& userArgs) {
  const CommandLine line = ReadCommandLine(userArgs);
  if (line.request == Request::Version) {
    Print(VersionText());
    return 0;
  }
  if (line.request == Request::Refuse) {
    Say(line.trouble + " (vazizir --help tells what it takes)");
    return kUsageExit;
  }
  if (line.request == Request::Find) return RunFind();
  // Found before a game directory is entered, which would change what a relative argv0 means;
  // beside the real file, so that a link to the companion (say in ~/bin) works.
  const std::string self = dos::process::OwnPath(dos::HostBytes(argv0));
  if (!line.gameDir.empty()) {
    std::string trouble;
    if (!dos::EnterUserDirectory(line.gameDir, trouble)) {
      Say("cannot enter the directory " + line.gameDir + ": " + trouble);
      return kUsageExit;
    }
  }
  if (line.request == Request::Help) {
    Print(UsageText(CurrentDirectory()));
    return 0;
  }
  // A list of the backups changes nothing, and may be looked at while a run works.
  if (line.request == Request::Restore && line.restoreRun.empty()) return RunRestore({}, {});

  // The program's own rule: developer mode exactly when its second parameter, the user's first,
  // is the developer value.
  const bool developer = !line.programArgs.empty() && line.programArgs.front() == dos::companion::kDeveloperValue;
  // The drives first, as the developer directories are found through them.
  if (developer) TakeDrivesFromConfiguration(PlayersConfigurations());
  // Held until the companion ends, through every hand-off: two runs on one directory would mix
  // its files.
  const GameDirectory gameDir = FindGameDirectory(developer);
  const dos::process::DirectoryLock lock(gameDir.host);
  if (lock.result() == dos::process::LockResult::Busy) {
    Say("another vazizir is working in " + gameDir.shown + "; try again when it has ended");
    return kBusyExit;
  }
  if (line.request == Request::Restore) return RunRestore(line.restoreRun, line.restoreFiles);

  const std::string program = FindProgram(self);
  if (program.empty()) return kNoProgramExit;
  // An interrupt typed for the game or the editor reaches the companion too.
  dos::process::OutliveInterrupts();
  dos::process::KeepTerminalModes();
  const std::string handOffFile =
      std::string(developer ? dos::companion::kDeveloperWorkDir : "") + std::string(dos::companion::kHandOffName);
  const RescanNote rescan(developer);
  // The program's parameters are ASCII, the same in the user's text and in code page 437.
  std::vector<std::string> argv = {program, std::string(dos::companion::kLaunchMarker)};
  argv.insert(argv.end(), line.programArgs.begin(), line.programArgs.end());
  for (;;) {
    // What was told so far goes under the program's screen.
    CoverNotes();
    const dos::process::RunResult run = dos::process::Run(argv);
    if (!run.failure.empty()) Say(dos::UserText("cannot start the program " + program) + ": " + run.failure);
    if (dos::process::GiveTerminalBack(run)) {
      Say("the program was killed (signal " + std::to_string(run.signal) + "); the terminal is restored");
    }
    if (run.status != dos::companion::kHandOffExit) {
      SayWhenNoGame(developer, !line.gameDir.empty(), gameDir.shown);
      SayWhenNamesLeftOut(gameDir.host);
      rescan.SayWhenHeld(gameDir.host);
      return run.status;
    }
    CarryOutHandOff(handOffFile);
  }
}

}  // namespace launcher
