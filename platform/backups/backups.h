// Backups of the game's files: before the first change to a file in a run of the program, the
// file as it was goes into the run's folder in the game directory's backup folder, and every
// change is told in the run's record (run_record.h). The last runs are kept, and any of them can
// be put back (restore.h).
#pragma once

#include <string>
#include <string_view>

#include "platform/files/dos_error.h"

namespace backups {

// Before a change to the file: what goes into the record ("cheat: back alive", "deleted" ...),
// and at the first change of the file in this run its copy, as it is now, into this run's folder
// in the backup folder of the file's directory; a file that is not there is recorded so, and a
// restore of the run takes away what the change makes of it. kOk when that is done, or there is
// nothing to keep (no such directory, or no regular file under the name), or the environment
// variable VAZIZIR_BACKUPS is 0. Any other result is the DOS error that kept the backup from
// being made, and the change must not go ahead.
[[nodiscard]] dos::DosError BackUp(const std::string& dosName, std::string_view what);

// The change that the last BackUp of the file was made for failed before it touched the file:
// its line of the record goes, and the copy when that change was the file's first in this run.
// A run left with nothing in its record goes whole.
void Drop(const std::string& dosName);

// Whether this run's copy of the file is still what was kept, read again: for a change that
// writes the file over in place, which a failure part way can leave damaged. kOk too when no
// copy was made (backups off, no file there before).
[[nodiscard]] dos::DosError CheckBackup(const std::string& dosName);

// The name an error box gives the backup: "C:\GAME\ABC.M" gives "C:\GAME\VZBACKUP\ABC.M".
[[nodiscard]] std::string BackupName(const std::string& dosName);
// Where this run keeps its copy of the file, "VZBACKUP\20270102-180545" beside it; "" when it
// keeps none.
[[nodiscard]] std::string BackupPlace(const std::string& dosName);
// The name of this run's folder in the backup folder of the DOS directory; "" while it has none.
[[nodiscard]] std::string RunMade(const std::string& dosDir);
// Whether VAZIZIR_BACKUPS turns the backups off.
[[nodiscard]] bool BackupsAreOff();

// The next backup begins a new run, as in a new process. A restore names the run it puts back:
// that run is spared, and the keeping of the last runs waits for KeepLastRuns on the backup
// folder (its host path), so that a restore that fails pushes no run out.
void StartNewRun(const std::string& restoring = {});
void KeepLastRuns(const std::string& folderPath);

}  // namespace backups
