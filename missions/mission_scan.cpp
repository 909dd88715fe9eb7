#include "missions/mission_scan.h"

#include <optional>

#include "catalogue/entry_scan.h"
#include "catalogue/tables.h"
#include "missions/mission_entry.h"
#include "missions/mission_lines.h"
#include "platform/dos/checked_file.h"
#include "session/settings.h"
#include "ui/text.h"

namespace {

constexpr int kColumnWidth = 10;
constexpr int kDescriptionLines = 3;
constexpr std::size_t kDescriptionLineWidth = 80;
constexpr std::size_t kShownAircraft = 8;

// The type text of the last type line before the first player line: the player's aircraft, or
// "?" when there is no such pair. Reading stops at that player line.
// The type line is only remembered, and its text taken once the player line comes: most type
// lines of a mission belong to other objects.
std::string PlayerType(dos::CheckedFile& file) {
  std::string typeLine;
  std::string spill;  // kept across the lines, so a long file costs no allocation a line
  std::string player = "?";
  while (player == "?" && !file.AtEnd()) {
    const std::string_view line = file.ReadLineView(spill);
    switch (KindForPlayerSearch(line)) {
      case PlayerSearchLine::Player:
        if (!typeLine.empty()) player = TypeText(typeLine);
        break;
      case PlayerSearchLine::Type:
        typeLine = line;
        break;
      case PlayerSearchLine::Other:
        break;
    }
  }
  return player;
}

std::string ShownAircraft(const std::string& type) {
  const int row = AircraftRow(type);
  if (row == 0) return type;
  return std::string(AircraftNames[static_cast<std::size_t>(row - 1)].substr(0, kShownAircraft));
}

// A mission file whose first non-empty line carries the marker; "$QUICK.M" never counts. The
// line of the entry up to and including its aircraft column, or nothing.
std::optional<std::string> MissionColumns(const std::string& fileName) {
  dos::CheckedFile file;
  file.OpenToRead(GameDir + fileName);
  std::string marker;
  do {
    file.ReadLine(marker);
  } while (marker.empty() && !file.AtEnd());
  std::optional<std::string> columns;
  if (HasKeyword(marker, "TEXTFORMAT") && fileName != "$QUICK.M") {
    columns = FitText(ReplaceAll(fileName, ".M", ""), kColumnWidth) +
              FitText(ShownAircraft(PlayerType(file)), kColumnWidth);
  }
  file.Close();
  return columns;
}

// Up to three lines after ".SECTION 1", ended early by ".SECTION 2", joined by " / ". Empty
// when there is no such section or it opens on the last line: the mission then counts as having
// no briefing.
std::string Description(const std::string& fileName) {
  dos::CheckedFile file;
  // A briefing file that does not open counts as missing; once open, it is read like the mission.
  if (file.Unchecked().OpenToRead(GameDir + fileName + "T") != dos::kOk) return {};
  bool opened = false;
  std::string line;
  while (!opened && !file.AtEnd()) {
    file.ReadLine(line);
    opened = HasKeyword(line, ".SECTION 1");
  }
  if (!opened || file.AtEnd()) return {};
  std::string description;
  for (int i = 0; i < kDescriptionLines && !file.AtEnd(); ++i) {
    file.ReadLine(line);
    if (HasKeyword(line, ".SECTION 2")) break;
    if (!description.empty()) description += " / ";
    description += TrimSpaces(ReplaceAll(line.substr(0, kDescriptionLineWidth), "  ", " "));
  }
  // The close of a file only read cannot lose anything, so its failure is dropped.
  static_cast<void>(file.Unchecked().Close());
  return description.empty() ? "-" : description;
}

std::optional<std::string> MissionEntry(const std::string& fileName) {
  std::optional<std::string> entry = MissionColumns(fileName);
  if (entry) *entry += Description(fileName);
  return entry;
}

}  // namespace

void ScanMissions() {
  ScanEntries({.pattern = GameDir + "*.M", .entryOf = MissionEntry, .sortColumn = 1,
               .startWidth = kMissionNameWidth, .startKey = Settings.LastMission});
}
