// A briefing to start from, for a mission that has none: the mission file marked with a "brief"
// line and the briefing file written from the template.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "missions/mission_entry.h"
#include "ui/box.h"

namespace missions {

ListResult CreateDefaultBriefing(ui::BoxRef& list);

// The 67 lines of a new briefing for the mission.
std::array<std::string, 67> BriefingTemplate(const std::string& missionName);

}  // namespace missions
