#include "missions/mission_entry.h"

#include "ui/dialogs.h"
#include "ui/text.h"

std::string MissionName(const std::string& entry) { return TrimSpaces(Columns(entry, 1, kMissionNameWidth)); }

std::string MissionFileName(const std::string& entry) { return MissionName(entry) + ".M"; }

bool HasBriefing(const std::string& entry) { return entry.size() > kEntryWithoutBriefing; }

bool HasPlayerAircraft(const std::string& entry) {
  return Column(entry, kEntryAircraftColumn) != '?';
}

void ShowProcessingError(const std::string& fileName, dos::DosError error) {
  ShowFileError(" Error processing ", fileName, "  ", HeldFileLine(error));
}
