#include "tests/missions/mission_fixture.h"

#include "platform/files/dos_faults.h"
#include "platform/files/dos_files.h"

namespace test {

namespace {

// Where a box's lines stand: the row of the first, and the column each line's text starts at.
struct LinesAt {
  int firstRow;
  int textColumn;
};

constexpr LinesAt kList{8, 9};  // the picker puts a space before the entry
constexpr int kListRows = 15;
constexpr LinesAt kModify{8, 34};
constexpr LinesAt kAircraft{6, 33};
constexpr int kAircraftWidth = 31;
constexpr int kReportRow = 11;

}  // namespace

void ArmOnly(const FileFault& fault) {
  dos::ClearFaults();
  dos::InjectFault(fault.op, fault.nth, fault.error, fault.file);
}

std::vector<dos::ScriptKey> ToRow(int n) {
  std::vector<dos::ScriptKey> keys{key::Home};
  keys.insert(keys.end(), static_cast<std::size_t>(n - 1), key::Down);
  return keys;
}

// Faults armed by a test must not reach the next one.
EditorRunTest::EditorRunTest() { dos::ResetFiles(); }
EditorRunTest::~EditorRunTest() { dos::ResetFiles(); }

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
  return run_->Cells(kList.firstRow + r - 1, kList.textColumn, kList.textColumn + 66);
}

int EditorRunTest::HighlightedListRow() const {
  for (int r = 1; r <= kListRows; ++r) {
    if (run_->Attr(kList.textColumn, kList.firstRow + r - 1) == kHighlighted) return r;
  }
  return 0;
}

std::string EditorRunTest::ModifyLine(int n, std::size_t length) const {
  const int row = kModify.firstRow + n - 1;
  return run_->Cells(row, kModify.textColumn, kModify.textColumn + static_cast<int>(length) - 1);
}

std::uint8_t EditorRunTest::ModifyAttr(int n) const {
  return run_->Attr(kModify.textColumn + 1, kModify.firstRow + n - 1);
}

std::string EditorRunTest::HighlightedAircraft() const {
  for (int r = 0; r < kListRows; ++r) {
    if (run_->Attr(kAircraft.textColumn, kAircraft.firstRow + r) == kHighlighted) {
      return run_->Cells(kAircraft.firstRow + r, kAircraft.textColumn, kAircraft.textColumn + kAircraftWidth - 1);
    }
  }
  return {};
}

std::string EditorRunTest::ReportAt(int column, std::size_t length) const {
  return run_->Cells(kReportRow, column, column + static_cast<int>(length) - 1);
}

bool EditorRunTest::Shows(int row, std::string_view text) const { return run_->Row(row).find(text) != std::string::npos; }

}  // namespace test
