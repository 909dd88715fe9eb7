// The roster scan: one line per pilot file of the game directory, sorted by name, starting on
// the pilot last highlighted.
#pragma once

#include <string>

namespace pilots {

// The full name of the pilot file of a roster line.
std::string PilotFileName(const std::string& rosterLine);

void ScanPilots();

}  // namespace pilots
