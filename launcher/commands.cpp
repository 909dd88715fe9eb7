#include "launcher/commands.h"

#include <optional>
#include <string>
#include <vector>

#include "launcher/command_words.h"
#include "launcher/emulator_start.h"
#include "launcher/game_search.h"
#include "launcher/host_names.h"
#include "launcher/notes.h"
#include "platform/files/host_fs.h"
#include "platform/files/user_text.h"
#include "platform/process/process.h"

namespace launcher {

namespace {

// An environment setting, "" when it is not set.
std::string Setting(const char* name) { return dos::HostSetting(name).value_or(""); }

// The words of the editor setting, split as the host's own command lines are.
bool EditorWords(std::string_view editor, std::vector<std::string>& words) {
  return dos::process::WindowsCommandWords() ? SplitWindowsCommandWords(editor, words)
                                             : SplitCommandWords(editor, words);
}

// The shell's numbers for a command that is not there or cannot run; a program run through a
// shell of its own (a wrapper script) reports its trouble the same way.
constexpr bool CouldNotStart(int status) { return status == 126 || status == 127; }

// The status of the run; the reason first, when the program could not be started, as a shell
// would have given it.
int RunProgram(const std::vector<std::string>& argv, const std::string& startIn = {}) {
  const dos::process::RunResult run = dos::process::Run(argv, startIn);
  if (!run.failure.empty()) Say(dos::UserText(argv.front()) + ": " + run.failure);
  return run.status;
}

}  // namespace

void PlayGame() {
  if (const std::string game = Setting("VAZIZIR_GAME"); !game.empty()) {
    const dos::process::RunResult run = dos::process::RunCommandLine(game);
    if (!run.failure.empty()) Say(run.failure);
    if (CouldNotStart(run.status)) {
      Say(dos::UserText("the game command in VAZIZIR_GAME could not be started: " + game));
      WaitForEnter();
    }
    return;
  }
  if (const std::optional<EmulatorStart> start = StartInConfiguration(PlayersConfigurations(), ".")) {
    // How the game ended is its own business.
    RunProgram(start->argv, start->startIn);
    return;
  }
  if (dos::process::FindOnPath("dosbox").empty()) {
    Say("the game cannot be started: dosbox is not installed and VAZIZIR_GAME is not set.");
    // The example as the user's own command interpreter sets a variable.
    const char* example = dos::process::WindowsCommandWords() ? "set VAZIZIR_GAME=dosbox KYR.BAT -exit"
                                                               : "VAZIZIR_GAME='dosbox KYR.BAT -exit'";
    // On a line of its own, so that no line break falls inside it.
    Say(std::string("Set VAZIZIR_GAME to the command that starts KYR, for instance:\n  ") + example);
    WaitForEnter();
    return;
  }
  // DOSBox opens the batch file by its host name, which may be kyr.bat on a copied disk.
  HostName batch;
  std::string trouble;
  if (!MapHostName("KYR.BAT", batch, trouble)) batch.path = "KYR.BAT";
  // How the game ended is its own business.
  RunProgram({"dosbox", batch.path, "-exit"});
}

void EditFile(std::string_view dosName) {
  const std::string what = "cannot edit " + std::string(dosName) + ": ";
  HostName file;
  std::string trouble;
  if (!MapHostName(dosName, file, trouble)) {
    Say(dos::UserText(what + trouble));
    WaitForEnter();
    return;
  }
  if (!file.regular) {
    Say(dos::UserText(what + "there is no file " + file.path));
    WaitForEnter();
    return;
  }
  std::string editor = Setting("VISUAL");
  if (editor.empty()) editor = Setting("EDITOR");
  if (editor.empty()) editor = dos::process::DefaultEditor();
  std::vector<std::string> argv;
  int status = 127;
  if (EditorWords(editor, argv) && !argv.empty()) {
    argv.push_back(file.path);
    status = RunProgram(argv);
  }
  if (CouldNotStart(status)) {
    Say(dos::UserText("the editor could not be started: " + editor + " (set VISUAL or EDITOR to your editor)"));
    WaitForEnter();
  }
}

void SetReadOnly(std::string_view dosName, bool readOnly) {
  const std::string what = "ATTRIB " + std::string(dosName) + ": ";
  HostName file;
  std::string trouble;
  if (!MapHostName(dosName, file, trouble)) {
    Say(dos::UserText(what + trouble));
  } else if (!file.exists) {
    Say(dos::UserText(what + "there is no file " + file.path));
  } else if (!dos::process::SetOwnerWritable(file.path, !readOnly)) {
    Say(dos::UserText(what + "cannot change " + file.path));
  }
}

}  // namespace launcher
