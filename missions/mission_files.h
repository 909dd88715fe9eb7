// What every change of a mission's files begins with, and what both rewrites of a mission file
// end with.
#pragma once

#include <string>

#include "platform/dos/checked_file.h"
#include "platform/files/host_types.h"

namespace missions {

// The file of the game directory (a mission or a briefing file, by its name) backed up before its
// first change in this run, what tells the backups' record of the change. When the backup cannot
// be made the error box names it, and the result is false: the change must not go ahead. The
// list box must be off the screen.
[[nodiscard]] bool BackedUpGameFile(const std::string& fileName, const std::string& what);

// The change of the game file fileName, backed up before it, failed before it touched the file:
// the backup of it goes (the error box is the caller's).
void DropBackup(const std::string& fileName);

// A mission rewritten into the program's temporary file: which name of its series the file was
// made under, and the two files as the rewrite found them.
struct Rewrite {
  std::string tempName;
  dos::FileStamp written;  // the temporary file
  dos::FileStamp read;     // the mission file
};

// The temporary file's name and the mission file as the rewrite opens them; the temporary file
// as its close leaves it.
void NoteOpened(Rewrite& rewrite, dos::CheckedFile& temp, dos::CheckedFile& mission);
void NoteWritten(Rewrite& rewrite, dos::CheckedFile& temp);

// The rewritten file put in the place of the game file fileName: only while that is still the
// file the rewrite read, so that another program's change or erase since is not lost under it.
// Where only a write in place keeps what the file is (other hard links, another file system), the
// backup of the file is read again first and must be whole. Any failure shows the error box,
// which says the file may be damaged when a write in place failed part way, and where its backup
// is; the temporary file is gone then, and the result is false. A mission left as it was keeps
// no backup of the change.
[[nodiscard]] bool PutInPlace(const Rewrite& rewrite, const std::string& fileName);

// After a rewrite's last line: whatever followed the character 26 that ended the mission's text,
// copied behind it as it stands.
void CopyRest(dos::CheckedFile& mission, dos::CheckedFile& temp);

}  // namespace missions
