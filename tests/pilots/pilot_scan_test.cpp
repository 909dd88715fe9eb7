#include "pilots/pilot_scan.h"

#include <gtest/gtest.h>

#include "catalogue/run_state.h"
#include "session/run_state.h"
#include "session/settings.h"
#include "support/headless_run.h"
#include "tests/pilots/pilot_fixture.h"
#include "tests/support/screen_fixture.h"
#include "ui/run_state.h"

namespace pilots {
namespace {

class PilotScanTest : public test::ScreenFixture {
 protected:
  static int Scan() { return support::RunRoutine(ScanPilots); }
  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (int i = 1; i <= catalogue::EntryCount; ++i)
      ids.push_back(catalogue::EntryList[static_cast<std::size_t>(i)].substr(0, 3));
    return ids;
  }
  support::ScratchDir dir;
};

TEST_F(PilotScanTest, OnlyNamesOfTheFormPltNnnDotPAreListed) {
  for (const char* name : {"PLT12.P", "PLT1234.P", "PLTXYZ.P", "plt007.p", "PLT008.PP", "XLT009.P", "PLT010.M"}) {
    dir.Write(name, test::PilotBytes({}));
  }
  dir.MakeDir("PLT011.P");
  EXPECT_EQ(Scan(), support::kReturned);
  EXPECT_EQ(Ids(), (std::vector<std::string>{"007", "XYZ"}));
}

TEST_F(PilotScanTest, SortedByNameFromColumnFourAndStartingOnTheLastPilot) {
  test::WritePilot(dir, {.id = "001", .name = "Zulu"});
  test::WritePilot(dir, {.id = "002", .name = "Alpha"});
  test::WritePilot(dir, {.id = "003", .name = "Mike"});
  test::WritePilot(dir, {.id = "004", .name = "alpha"});
  session::Settings.LastPilotId = "003";
  EXPECT_EQ(Scan(), support::kReturned);
  EXPECT_EQ(Ids(), (std::vector<std::string>{"002", "003", "001", "004"}));
  EXPECT_EQ(catalogue::CurrentEntry, 2);
  session::Settings.LastPilotId = "---";
  EXPECT_EQ(Scan(), support::kReturned);
  EXPECT_EQ(catalogue::CurrentEntry, 1);
}

TEST_F(PilotScanTest, AtMostTwoHundredInSearchOrder) {
  for (int i = 0; i < 201; ++i) {
    char id[4];
    std::snprintf(id, sizeof id, "%03d", i);
    test::WritePilot(dir, {.id = id, .name = "Same"});
  }
  EXPECT_EQ(Scan(), support::kReturned);
  EXPECT_EQ(catalogue::EntryCount, 200);
  const std::vector<std::string> ids = Ids();
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "200"), 0);
}

// A read-only pilot file, as a copy from a CD gives it, is listed like any other; a short one
// stops the program.
TEST_F(PilotScanTest, AShortPilotFileStopsTheProgramAndAReadOnlyOneIsListed) {
  test::WritePilot(dir, {.size = 8122});
  test::WritePilot(dir, {.id = "003"});
  dir.MakeReadOnly("PLT003.P");
  EXPECT_EQ(Scan(), support::kReturned);
  EXPECT_EQ(catalogue::EntryCount, 2);

  test::WritePilot(dir, {.id = "002", .size = 8121});
  EXPECT_EQ(Scan(), 100);
  EXPECT_EQ(console.standardError, "Runtime error 100: disk read error (PLT002.P)\n");
}

TEST_F(PilotScanTest, WaitBoxComesAndGoesAndNoPilotsLeavesCurrentOnOne) {
  EXPECT_EQ(Scan(), support::kReturned);
  EXPECT_EQ(catalogue::EntryCount, 0);
  EXPECT_EQ(catalogue::CurrentEntry, 1);
  EXPECT_EQ(ui::DialogRef, nullptr);
}

}  // namespace
}  // namespace pilots
