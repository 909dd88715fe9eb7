// The crash sweep: one change, cut off at each host call in turn. A child process makes the
// change from the program's first statement (or a restore) and ends at the nth host call of the
// change, as a crash or a power cut at that moment leaves the files; the test then looks at
// what it left, and runs the program again there.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/faults/fault_sweep.h"

namespace faults {

struct CrashScenario {
  Files before;  // the game directory, backups included
  std::vector<std::string> arguments{support::kMarker, "/I"};
  std::vector<dos::ScriptKey> keys;         // the last one starts the change
  std::vector<dos::ScriptKey> afterReport;  // closes its report box
  int exit = support::kStillWaiting;        // how a run of the change ends
  // What the change makes of the game's files, by name (those of the game directory itself);
  // an empty optional: the file is gone.
  std::map<std::string, std::optional<std::string>> changes;
  // In place of the program: a change made by a routine of the companion's (the restore); true
  // when it went well.
  std::function<bool()> routine;
};

// What the sweep did, for the closing figures.
struct CrashFigures {
  int cuts = 0;          // kill points tried
  int filesChecked = 0;  // game files and backups looked at after the cuts
};

// Every cut of the change, each in a fresh directory: each game file is the old one or the new
// one byte for byte, each backup under its own name is whole and what its record says, nothing
// outside the directory changed, and the next run brings every file to the new one.
CrashFigures SweepCrashes(const CrashScenario& scenario);

}  // namespace faults
