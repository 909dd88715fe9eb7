// The player aircraft change: a new aircraft picked from the catalogue, the mission file
// rewritten through the temporary file with the player's type line naming it.
#pragma once

#include "missions/mission_entry.h"
#include "ui/box.h"

namespace missions {

ListResult ChangePlayerAircraft(ui::BoxRef& list);

// The aircraft picker's first row for the aircraft as the entry shows it.
int AircraftStartRow(const std::string& entry);

}  // namespace missions
