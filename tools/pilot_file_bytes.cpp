#include "tools/pilot_file_bytes.h"

#include <algorithm>

namespace pilots {

namespace {

char PatternByte(std::size_t offset) { return static_cast<char>(1 + (offset * 7 + 3) % 251); }

}  // namespace

std::string PilotFileName(const PilotFile& pilot) { return "PLT" + pilot.id + ".P"; }

std::string PilotFileBytes(const PilotFile& pilot) {
  std::string bytes(kPilotFileSize, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = PatternByte(i);
  const std::size_t nameLength = std::min(pilot.name.size(), kNameWidth);
  bytes.replace(kNameAt, nameLength, pilot.name, 0, nameLength);
  if (nameLength < kNameWidth) bytes[kNameAt + nameLength] = '\0';
  const std::string campaign = (pilot.campaign + "   ").substr(0, 3);
  bytes.replace(kCampaignAt, campaign.size(), campaign);
  bytes[kStatusAt] = static_cast<char>(pilot.status);
  bytes[kMissionIndexAt] = static_cast<char>(pilot.missionIndex);
  bytes[kFailuresAt] = static_cast<char>(pilot.failures);
  return bytes;
}

}  // namespace pilots
