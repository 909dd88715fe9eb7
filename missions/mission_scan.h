// The scan of the game directory for custom missions, and the reading rules of a mission file
// and its briefing file.
#pragma once

namespace missions {

void ScanMissions();

}  // namespace missions
