#include "launcher/hand_off.h"

#include <string>

#include "launcher/commands.h"
#include "launcher/hand_off_lines.h"
#include "launcher/host_names.h"
#include "launcher/notes.h"
#include "platform/files/dos_error.h"
#include "platform/files/dos_files.h"
#include "platform/files/host_fs.h"
#include "platform/files/user_text.h"

namespace launcher {

namespace {

// The program's own file, never read through a link put under its name; stamp says which file it
// was.
bool ReadWhole(const std::string& path, std::string& text, dos::FileStamp& stamp) {
  return dos::ReadWholeHostFile(path, dos::HostOpen::kReadOwn, text, &stamp) == dos::kOk;
}

void CarryOutLine(const std::string& line) {
  const HandOffLine parsed = ParseHandOffLine(line);
  switch (parsed.kind) {
    case LineKind::Nothing:
      return;
    case LineKind::Play:
      PlayGame();
      return;
    case LineKind::Edit:
      EditFile(parsed.name);
      return;
    case LineKind::ReadOnly:
      SetReadOnly(parsed.name, true);
      return;
    case LineKind::Writable:
      SetReadOnly(parsed.name, false);
      return;
    case LineKind::Unknown:
      Say(dos::UserText("warning: skipped an unknown line of the hand-off file: " + line));
      return;
  }
}

}  // namespace

void CarryOutHandOff(std::string_view dosName) {
  HostName file;
  std::string trouble;
  if (!MapHostName(dosName, file, trouble)) {
    Say(dos::UserText("cannot find the hand-off file " + std::string(dosName) + ": " + trouble));
    return;
  }
  if (!file.regular) {
    Say(dos::UserText("the program asked for a hand-off, but there is no " + file.path));
    return;
  }
  std::string text;
  dos::FileStamp stamp;
  if (!ReadWhole(file.path, text, stamp)) {
    Say(dos::UserText("cannot read the hand-off file " + file.path));
    return;
  }
  // Gone before any of its lines runs, so that not even a game that takes the companion down with
  // it leaves a file of commands that names a mission: cmd, run on it by hand, would take what
  // follows the & of a name like A&PWN.M for a command of its own. Only the file just read goes;
  // the program writes a new one for each hand-off.
  if (const dos::DosError error = dos::EraseOwnFile(dosName, &stamp); error != dos::kOk) {
    Say(dos::UserText("warning: cannot erase the hand-off file " + file.path + ": " +
                      std::string(dos::DosErrorText(error))));
  }
  for (const std::string& line : SplitHandOffLines(text)) CarryOutLine(line);
}

}  // namespace launcher
