#include "session/hand_off.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/dos/runtime.h"
#include "platform/files/dos_files.h"
#include "platform/protocol/companion_protocol.h"
#include "session/run_state.h"
#include "session/settings.h"
#include "ui/box.h"
#include "ui/run_state.h"

namespace session {

namespace {

constexpr const char* kHandOffTemp = "VAZIZIR0.B~~";
constexpr std::string_view kLineEnd = "\r\n";

// Every failure stops the program: a half-written hand-off must never reach the companion, and
// the error number replaces the exit code 200 that would ask it to run the file. Written whole
// and then put in place, the file is never a part of one.
void WriteHandOff(std::initializer_list<std::string> commands, bool resume) {
  const std::string name = WorkDir + std::string(dos::companion::kHandOffName);
  std::string text = "@ECHO OFF" + std::string(kLineEnd);
  for (const std::string& command : commands) text += command + std::string(kLineEnd);
  if (const dos::DosError error = dos::WriteWholeFile(name, WorkDir + kHandOffTemp, text, dos::Whose::Program);
      error != dos::kOk) {
    dos::FatalIoError(error, name);
  }
  Settings.ResumeMenu = resume;
  RunBatchOnExit = true;
  ui::LeaveMenus = true;
}

}  // namespace

void PlayHandOff() { WriteHandOff({"CALL KYR.BAT"}, false); }

void ReadmeHandOff() {
  // The readme stays read-only while the editor shows it.
  WriteHandOff({"ATTRIB +R VAZIZIR.TXT", "CALL EDIT VAZIZIR.TXT", "ATTRIB -R VAZIZIR.TXT"}, false);
}

void EditorHandOff(const std::string& fileName) { WriteHandOff({"CALL EDIT " + GameDir + fileName}, true); }

}  // namespace session
