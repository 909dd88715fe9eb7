// The way back: the runs kept in a game directory's backup folder, and a run's files put back.
// What a run's folder holds is taken for what it is, as an archive made elsewhere may hold
// anything: only copies under plain names of the game's files, each what the run's record says
// was kept, go back, and only into the game directory.
#pragma once

#include <string>
#include <vector>

#include "platform/backups/run_record.h"

namespace backups {

struct BackupRun {
  std::string name;                // its date and time, YYYYMMDD-HHMMSS
  std::vector<std::string> files;  // as the host spells them, in byte order
  Record record;                   // what the run did; none for a run of an older version
};

// Oldest first; none when nothing was ever backed up.
std::vector<BackupRun> ListRuns(const std::string& gameDir);

struct RestoreReport {
  bool found = false;              // a run of that name is kept
  std::vector<std::string> lines;  // one a file: "ABC.M restored", or why it was not
  int done = 0;                    // files put back or taken away
  int failures = 0;                // files not put back, names refused, a folder not read
  std::string undoneBy;            // the run the restore made, which undoes it; "" for none
};

// Puts every file of the run back in the game directory as it was before the run, or those of
// files alone (in any letter case, each one the run must hold), each after a backup of what it
// replaces (in a run of its own, as for any change, so a restore can be undone too): a file the
// run deleted comes back, and one it found not there and made goes again. Each file goes in
// through the replace that keeps the mode and links of the file it replaces. Only a restore
// without failures lets its own run push the oldest out of the runs kept; one that changed
// nothing leaves no run.
RestoreReport RestoreRun(const std::string& gameDir, const std::string& run, const std::vector<std::string>& files = {});

// A name as a line of the report may show it: no byte of it is a control character.
[[nodiscard]] std::string Shown(const std::string& name);

}  // namespace backups
