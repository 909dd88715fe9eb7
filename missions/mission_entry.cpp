#include "missions/mission_entry.h"

#include "ui/dialogs.h"
#include "ui/text.h"

namespace missions {

std::string MissionName(const std::string& entry) { return ui::TrimSpaces(ui::Columns(entry, 1, kMissionNameWidth)); }

std::string MissionFileName(const std::string& entry) { return MissionName(entry) + ".M"; }

bool HasBriefing(const std::string& entry) { return entry.size() > kEntryWithoutBriefing; }

bool HasPlayerAircraft(const std::string& entry) {
  return ui::Column(entry, kEntryAircraftColumn) != '?';
}

void ShowProcessingError(const std::string& fileName, dos::DosError error) {
  ui::ShowFileError(" Error processing ", fileName, "  ", ui::HeldFileLine(error));
}

}  // namespace missions
