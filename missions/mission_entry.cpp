#include "missions/mission_entry.h"

#include "ui/dialogs.h"
#include "ui/text.h"

namespace {

constexpr int kErrorColumn = 32;
constexpr int kErrorStyle = 4;

}  // namespace

std::string MissionName(const std::string& entry) { return TrimSpaces(entry.substr(0, 8)); }

std::string MissionFileName(const std::string& entry) { return MissionName(entry) + ".M"; }

bool HasBriefing(const std::string& entry) { return entry.size() > kEntryWithoutBriefing; }

bool HasPlayerAircraft(const std::string& entry) {
  return entry.size() < kEntryAircraftColumn || entry[kEntryAircraftColumn - 1] != '?';
}

void ShowProcessingError(const std::string& fileName) {
  ShowLineBox(kErrorColumn, " Error processing " + fileName + "  ", kErrorStyle);
}
