#include "pilots/pilot_scan.h"

#include <optional>

#include "catalogue/entry_scan.h"
#include "pilots/pilot_file.h"
#include "platform/dos/checked_file.h"
#include "session/settings.h"
#include "ui/text.h"

namespace {

constexpr int kSortColumn = 4;
constexpr int kIdWidth = 3;

// "PLTnnn.P", as the search returns it in upper case; the identifier may be any three characters.
bool IsPilotFileName(const std::string& name) {
  return name.size() == 8 && name.compare(0, 3, "PLT") == 0 && name.compare(6, 2, ".P") == 0;
}

PilotBlock ReadBlockAt(dos::CheckedFile& file, std::int64_t offset) {
  PilotBlock block{};
  file.Seek(offset);
  file.ReadBlock(block.data(), block.size());
  return block;
}

// Read only, so that a read-only pilot file, as a copy from a CD gives it, is listed; a short one
// stops the program here, as it would at the first cheat.
std::optional<std::string> RosterEntry(const std::string& fileName) {
  if (!IsPilotFileName(fileName)) return std::nullopt;
  dos::CheckedFile file;
  file.OpenToRead(GameDir + fileName);
  const PilotBlock nameBlock = ReadBlockAt(file, kNameBlockAt);
  const PilotBlock campaignBlock = ReadBlockAt(file, kCampaignBlockAt);
  const PilotBlock failureBlock = ReadBlockAt(file, kFailureBlockAt);
  file.Close();
  return RosterLine(std::string_view(fileName).substr(3, kIdWidth), nameBlock, campaignBlock, failureBlock);
}

}  // namespace

std::string PilotFileName(const std::string& rosterLine) {
  return GameDir + "PLT" + Columns(rosterLine, 1, kIdWidth) + ".P";
}

void ScanPilots() {
  ScanEntries({.pattern = GameDir + "*.P", .entryOf = RosterEntry, .sortColumn = kSortColumn,
               .startWidth = kIdWidth, .startKey = Settings.LastPilotId});
}
