// The deletion of a mission, with its briefing file when it counts as having one.
#pragma once

#include "missions/mission_entry.h"
#include "ui/box.h"

namespace missions {

ListResult DeleteMission(ui::BoxRef& list);

}  // namespace missions
