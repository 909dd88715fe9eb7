// Mission files written by the tests, and whole runs of the program that go straight into the
// mission editor, with the screen places of its boxes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/dos_error.h"
#include "platform/files/dos_faults.h"
#include "platform/files/dos_files.h"
#include "support/attributes.h"
#include "support/dos_text.h"
#include "support/headless_run.h"
#include "support/keys.h"
#include "support/mission_file.h"
#include "support/scratch_dir.h"

namespace test {

// The words the mission tests are written in.
using support::DosText;
using support::HeadlessRun;
using support::kMarker;
using support::PlayerMission;
using support::attr::kGreyed;
using support::attr::kHighlighted;
using support::attr::kSelectable;
namespace key = support::key;

// One failing call: the nth call of op on the file fails with the error.
struct FileFault {
  dos::FileOp op;
  int nth;
  const char* file;
  dos::DosError error;
};

// Clears the faults armed before, so that this one is the only one.
void ArmOnly(const FileFault& fault);

// Keys that move a picker from anywhere to row n of its list.
std::vector<dos::ScriptKey> ToRow(int n);

class EditorRunTest : public ::testing::Test {
 protected:
  EditorRunTest();
  ~EditorRunTest() override;

  // A run with /I that chooses main-menu line 2 and then types these keys, one at each wait.
  HeadlessRun& Run(const std::vector<dos::ScriptKey>& keys);
  // A run with /I that types exactly these keys, from the main menu on.
  HeadlessRun& RunFromMenu(const std::vector<dos::ScriptKey>& keys);

  // Row r of the mission list: the first 67 characters of its entry.
  std::string ListRow(int r) const;
  // The list row under the highlight, 0 when the list is not on the screen.
  int HighlightedListRow() const;
  // The first length characters of line n of the "Modify custom mission" box.
  std::string ModifyLine(int n, std::size_t length) const;
  std::uint8_t ModifyAttr(int n) const;
  // The row of the aircraft picker under the highlight, as it shows it.
  std::string HighlightedAircraft() const;
  // The text that starts at the column of row 11, the row of every report box.
  std::string ReportAt(int column, std::size_t length) const;
  bool Shows(int row, std::string_view text) const;

  support::ScratchDir dir;
  std::unique_ptr<HeadlessRun> run_;
  int exitCode_ = 0;
};

}  // namespace test
