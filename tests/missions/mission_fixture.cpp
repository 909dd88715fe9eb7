#include "tests/missions/mission_fixture.h"

#include "platform/files/dos_files.h"

namespace test {

namespace {

constexpr int kListFirstRow = 8;
constexpr int kListTextColumn = 9;  // the picker puts a space before the entry
constexpr int kListRows = 15;
constexpr int kModifyFirstRow = 8;
constexpr int kModifyTextColumn = 34;
constexpr int kAircraftFirstRow = 6;
constexpr int kAircraftTextColumn = 33;
constexpr int kAircraftWidth = 31;
constexpr int kReportRow = 11;

}  // namespace

std::string DosText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string PlayerMission(const std::string& code) {
  return DosText({"TEXTFORMAT", "OBJECT 1", "  TYPE MIG29.PT", "  CONTROLLER 3", "OBJECT 2", "  TYPE " + code + ".PT",
                  "  CONTROLLER 128", "END"});
}

std::vector<std::string> ExpectedBriefing(const std::string& missionName) {
  return {".section 1",
          missionName + " - {mission name}",
          ".section 2",
          ".center",
          ".underline",
          ".header",
          "{mission title}",
          "..underline",
          "",
          ".left",
          ".body",
          "{place}",
          "DATE :  {date}",
          "LOCAL TIME :  {time}",
          "WEATHER :  {weather}",
          "",
          ".underline",
          ".header",
          "SITUATION",
          "..underline",
          ".body",
          "",
          "{situation description}",
          "",
          ".underline",
          ".header",
          "MISSION OBJECTIVE",
          "..underline",
          ".body",
          "",
          "{mission objectives}",
          "",
          ".underline",
          ".header",
          "ORDER OF BATTLE",
          "..underline",
          ".body",
          "Force Size :  {force size}",
          "Recommended aircraft :  {aircraft}",
          "Recommended weapons :  {weapons}",
          "",
          ".underline",
          ".header",
          "THREAT DATA",
          "..underline",
          ".body",
          "GROUND THREATS :  {ground threats}",
          "AIR OPPOSITION :  {air threats}",
          "",
          ".section 3",
          ".center",
          ".header",
          "MISSION SUCCESS",
          ".left",
          ".body",
          "",
          "{compliments}",
          "",
          ".section 4",
          ".center",
          ".header",
          "MISSION FAILURE",
          ".left",
          ".body",
          "",
          "{advise}",
          ""};
}

std::vector<dos::ScriptKey> ToRow(int n) {
  std::vector<dos::ScriptKey> keys{key::Home};
  keys.insert(keys.end(), static_cast<std::size_t>(n - 1), key::Down);
  return keys;
}

// Faults armed by a test must not reach the next one.
EditorRunTest::EditorRunTest() { dos::ClearFaults(); }
EditorRunTest::~EditorRunTest() { dos::ClearFaults(); }

HeadlessRun& EditorRunTest::Run(const std::vector<dos::ScriptKey>& keys) {
  std::vector<dos::ScriptKey> all{key::Down, key::Enter};
  all.insert(all.end(), keys.begin(), keys.end());
  return RunFromMenu(all);
}

HeadlessRun& EditorRunTest::RunFromMenu(const std::vector<dos::ScriptKey>& keys) {
  run_ = std::make_unique<HeadlessRun>(std::vector<std::string>{kMarker, "/I"});
  run_->console.TypeEach(keys);
  exitCode_ = run_->Go();
  return *run_;
}

std::string EditorRunTest::ListRow(int r) const {
  return run_->Cells(kListFirstRow + r - 1, kListTextColumn, kListTextColumn + 66);
}

int EditorRunTest::HighlightedListRow() const {
  for (int r = 1; r <= kListRows; ++r) {
    if (run_->Attr(kListTextColumn, kListFirstRow + r - 1) == kHighlighted) return r;
  }
  return 0;
}

std::string EditorRunTest::ModifyLine(int n, std::size_t length) const {
  return run_->Cells(kModifyFirstRow + n - 1, kModifyTextColumn, kModifyTextColumn + static_cast<int>(length) - 1);
}

std::uint8_t EditorRunTest::ModifyAttr(int n) const { return run_->Attr(kModifyTextColumn + 1, kModifyFirstRow + n - 1); }

std::string EditorRunTest::HighlightedAircraft() const {
  for (int r = 0; r < kListRows; ++r) {
    if (run_->Attr(kAircraftTextColumn, kAircraftFirstRow + r) == kHighlighted) {
      return run_->Cells(kAircraftFirstRow + r, kAircraftTextColumn, kAircraftTextColumn + kAircraftWidth - 1);
    }
  }
  return {};
}

std::string EditorRunTest::ReportAt(int column, std::size_t length) const {
  return run_->Cells(kReportRow, column, column + static_cast<int>(length) - 1);
}

bool EditorRunTest::Shows(int row, std::string_view text) const { return run_->Row(row).find(text) != std::string::npos; }

}  // namespace test
