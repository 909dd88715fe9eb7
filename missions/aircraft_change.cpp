#include "missions/aircraft_change.h"

#include <array>

#include "catalogue/picker.h"
#include "catalogue/run_state.h"
#include "catalogue/tables.h"
#include "missions/mission_files.h"
#include "missions/mission_lines.h"
#include "platform/dos/checked_file.h"
#include "platform/dos/runtime.h"
#include "platform/files/dir_listing.h"
#include "platform/files/dos_files.h"
#include "session/file_helpers.h"
#include "session/run_state.h"
#include "session/settings.h"
#include "ui/dialogs.h"
#include "ui/text.h"

namespace missions {

namespace {

constexpr std::size_t kWindowLines = 15;
constexpr const char* kTitle = "Select an aircraft";

bool EndsWithDigit(const std::string& text) { return !text.empty() && text.back() >= '0' && text.back() <= '9'; }

// The last lines read, in file order, each in a string that keeps its room for the lines after
// it, so that a long mission costs no allocation a line.
class LineWindow {
 public:
  [[nodiscard]] std::size_t size() const { return count_; }
  [[nodiscard]] std::string& operator[](std::size_t i) { return lines_[(first_ + i) % kWindowLines]; }
  void PopFront() {
    first_ = (first_ + 1) % kWindowLines;
    --count_;
  }
  // The string the next line is read into, at the end of a window that is not full.
  [[nodiscard]] std::string& PushBack() { return (*this)[count_++]; }
  void PopBack() { --count_; }

 private:
  std::array<std::string, kWindowLines> lines_;
  std::size_t first_ = 0;
  std::size_t count_ = 0;
};

// The type line nearest before the player line, within the window, names the new code; false
// when there is none. Everything after the code on that line goes, however long the line was.
bool ReplaceTypeBefore(LineWindow& window, int row) {
  for (std::size_t i = window.size() - 1; i-- > 0;) {
    const std::size_t at = TypeKeywordAt(SeenPart(window[i]));
    if (at == std::string::npos) continue;
    window[i] =
        window[i].substr(0, at + 5) + std::string(catalogue::AircraftCodes[static_cast<std::size_t>(row - 1)]) + ".PT";
    return true;
  }
  return false;
}

// Copies the mission file to the temporary file through a window of its last 15 lines, so that
// the player's type line can still be changed when the player line comes; every "SELECTPLANE"
// line goes, and nothing else: lines stay whole, and what follows a character 26 comes after
// the last line as it stood. Whether the player's type line was found.
bool RewriteMission(dos::FirstFailure& steps, const std::string& missionName, Rewrite& rewrite, int row) {
  dos::CheckedFile temp(steps);
  temp.Create(rewrite.tempName);
  dos::CheckedFile mission(steps);
  mission.OpenToRead(missionName);
  NoteOpened(rewrite, temp, mission);
  LineWindow window;
  bool pending = true;
  while (!mission.AtEnd()) {
    if (window.size() == kWindowLines) {
      temp.WriteLine(window[0]);
      window.PopFront();
    }
    std::string& line = window.PushBack();
    mission.ReadWholeLine(line);
    if (IsBareKeyword(SeenPart(line), "SELECTPLANE")) {
      window.PopBack();
      continue;
    }
    if (pending && IsPlayerLine(SeenPart(line)) && window.size() > 1 && ReplaceTypeBefore(window, row)) pending = false;
  }
  for (std::size_t i = 0; i < window.size(); ++i) temp.WriteLine(window[i]);
  CopyRest(mission, temp);
  mission.Close();
  temp.Close();
  NoteWritten(rewrite, temp);
  return !pending;
}

}  // namespace

int AircraftStartRow(const std::string& entry) {
  std::string shown = ui::TrimSpaces(ui::Columns(entry, 10, 18));
  if (shown.find_first_of("0123456789") != std::string::npos) {
    while (!EndsWithDigit(shown)) shown.pop_back();
  }
  shown = ui::UpperText(ui::ReplaceAll(ui::RemoveChar(shown, '-'), "/A", ""));
  const int row = catalogue::AircraftRow(shown);
  return row == 0 ? 1 : row;
}

ListResult ChangePlayerAircraft(ui::BoxRef& list) {
  ui::BoxRef box;
  catalogue::OpenPickBox(box, 30, 3, 33, kTitle, "", catalogue::kPickerPage);
  std::string& entry = catalogue::EntryList[catalogue::CurrentEntry];
  const int start = AircraftStartRow(entry);
  const std::uint8_t row = catalogue::PickList(catalogue::ListKind::Aircraft, start, *box, 30, 3, 33);
  ui::CloseBox(box, true);
  if (row == ui::kPollEsc || row == start) return ListResult::BackToList;

  ui::HideBox(list);
  // One reading of the game directory answers every lookup of the change, while another program
  // may change the directory meanwhile.
  const dos::ListingScope operation;
  const std::string fileName = MissionFileName(entry);
  const std::string missionName = session::GameDir + fileName;
  const std::string_view aircraft = catalogue::AircraftNames[static_cast<std::size_t>(row - 1)];
  if (!BackedUpGameFile(fileName, "aircraft changed to " + ui::TrimSpaces(std::string(aircraft.substr(0, 9))))) {
    return ListResult::RefreshList;
  }
  dos::FirstFailure steps;
  Rewrite rewrite{.tempName = session::GameDir + kTempMissionName, .written = {}, .read = {}};
  const bool found = RewriteMission(steps, missionName, rewrite, row);
  if (steps.Failed()) {
    // The rewrite's failures stop the program; the temporary file goes first, or on a full disk
    // it would keep the disk full for the settings that are written next time. A write that
    // failed leaves no stamp to tell it by: it is the one this rewrite made a moment ago.
    static_cast<void>(dos::EraseOwnFile(rewrite.tempName));
    DropBackup(fileName);
    dos::FatalIoError(steps.Error(), steps.FileName());
  }
  if (!found) {
    static_cast<void>(dos::EraseOwnFile(rewrite.tempName, &rewrite.written));
    DropBackup(fileName);
    ShowProcessingError(fileName);
    return ListResult::RefreshList;
  }
  // The temporary file is written whole first and then takes the mission file's place in one
  // step, so a failure at any point leaves the mission file as it was.
  if (!PutInPlace(rewrite, fileName)) return ListResult::RefreshList;
  entry.replace(kEntryAircraftColumn - 1, 8, aircraft.substr(0, 8));
  ui::ShowSuccess("Mission file modified");
  return ListResult::RefreshList;
}

}  // namespace missions
