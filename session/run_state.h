// Where this run finds the files, what it hands to the next run, and how it ends: the session's
// whole run state, reset at the start of a run with one assignment.
#pragma once

#include <string>

#include "platform/protocol/companion_protocol.h"
#include "session/settings.h"

namespace session {

struct RunState {
  // Prefixes of every file name: empty (the current directory) or ending in a backslash. The
  // developer directories until SetPathMode decides.
  std::string GameDir{dos::companion::kDeveloperGameDir};
  std::string WorkDir{dos::companion::kDeveloperWorkDir};
  // The defaults until LoadSettings reads VAZIZIR.DAT.
  SettingsRecord Settings;
  // At the end of the run, exit with code 200 instead of showing the farewell screen.
  bool RunBatchOnExit = false;
  friend bool operator==(const RunState&, const RunState&) = default;
};

inline RunState Run;

// The names the rest of the program knows them by.
inline std::string& GameDir = Run.GameDir;
inline std::string& WorkDir = Run.WorkDir;
inline SettingsRecord& Settings = Run.Settings;
inline bool& RunBatchOnExit = Run.RunBatchOnExit;

// The values before SetPathMode and LoadSettings run.
void ResetRunState();

}  // namespace session
