#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/dos_faults.h"
#include "platform/files/dos_files.h"
#include "tests/missions/mission_fixture.h"

namespace missions {
namespace {

using test::DosText;
namespace key = support::key;

constexpr const char* kTemp = "__0ZOZED.M~~";
constexpr int kErrorColumn = 34;  // the error box at column 32
const std::string kMission = test::PlayerMission("F16");
const std::string kMarked = DosText({"TEXTFORMAT", "brief", "OBJECT 1", "  TYPE MIG29.PT", "  CONTROLLER 3", "OBJECT 2",
                                     "  TYPE F16.PT", "  CONTROLLER 128", "END"});

// Enter on the first mission, Down to " Create default briefing" and Enter, then these keys.
std::vector<dos::ScriptKey> CreateBriefing(std::vector<dos::ScriptKey> then = {}) {
  then.insert(then.begin(), {key::Enter, key::Down, key::Enter});
  return then;
}

class DefaultBriefingTest : public test::EditorRunTest {
 protected:
  // Removed first, since a read-only file may be left from the case before.
  void Reset(const std::string& mission) const {
    std::remove("ABC.M");
    std::remove("ABC.MT");
    dir.Write("ABC.M", mission);
  }
};

TEST_F(DefaultBriefingTest, MarksTheMissionOnceBehindEachMarkerAndWritesTheTemplate) {
  const std::string c300(300, 'c');
  dir.Write("ABC.M", "TEXTFORMAT\r\n  brief \r\nTYPE F16.PT\nBRIEF\r\nCONTROLLER 128\r\n; briefing notes\r\n" + c300 +
                         "\r\ntextformat again\r\nBrief\rEND\x1a" "BRIEF\r\nTEXTFORMAT");
  // A briefing file without a first section counts as none, and is written over.
  dir.Write("ABC.MT", "Old notes\r\n");
  Run(CreateBriefing());
  EXPECT_EQ(exitCode_, support::kStillWaiting);
  EXPECT_TRUE(Shows(11, "  Mission briefing created  "));
  // Every line whole, and behind the last one what followed character 26, as it was.
  EXPECT_EQ(dir.Read("ABC.M"), DosText({"TEXTFORMAT", "brief", "TYPE F16.PT", "CONTROLLER 128", "; briefing notes",
                                        c300, "textformat again", "brief", "END"}) +
                                   "\x1a" "BRIEF\r\nTEXTFORMAT");
  EXPECT_EQ(dir.Read("ABC.MT"), DosText(support::DefaultBriefingLines("ABC")));
  EXPECT_FALSE(dir.Exists(kTemp));
}

TEST_F(DefaultBriefingTest, EntryAndModifyBoxShowTheNewBriefing) {
  const std::string withBriefing = "ABC       F-16      ABC - {mission name}";
  Reset(kMission);
  Run(CreateBriefing({key::Enter}));
  EXPECT_EQ(ListRow(1), withBriefing + std::string(67 - withBriefing.size(), ' '));
  EXPECT_EQ(HighlightedListRow(), 1);
  Reset(kMission);
  Run(CreateBriefing({key::Enter, key::Enter}));
  EXPECT_EQ(ModifyAttr(2), test::kGreyed);
  EXPECT_EQ(ModifyAttr(3), test::kSelectable);
  EXPECT_EQ(ModifyLine(5, 29), " Delete mission/briefing ... ");
  // The scan of the next run reads the same description back.
  Run({});
  EXPECT_EQ(ListRow(1).substr(0, withBriefing.size()), withBriefing);
}

struct FailureCase {
  const char* what;
  std::function<void(const support::ScratchDir&)> arrange;
};

void Fault(dos::FileOp op, int nth, dos::DosError error, const char* file) { dos::InjectFault(op, nth, error, file); }

TEST_F(DefaultBriefingTest, FailureWhileMarkingLeavesEverythingAsItWas) {
  // The scan opens, reads 7 lines of and closes the mission, and tries its briefing, first.
  const FailureCase cases[] = {
      {"create the temporary file", [](auto&) { Fault(dos::FileOp::Create, 1, dos::kAccessDenied, kTemp); }},
      {"open the mission", [](auto&) { Fault(dos::FileOp::Open, 3, dos::kTooManyOpenFiles, "ABC.M"); }},
      {"read the mission", [](auto&) { Fault(dos::FileOp::ReadLine, 9, dos::kDiskReadError, "ABC.M"); }},
      {"write the temporary file", [](auto&) { Fault(dos::FileOp::WriteLine, 1, dos::kDiskWriteError, kTemp); }},
      {"close the mission", [](auto&) { Fault(dos::FileOp::Close, 2, dos::kInvalidHandle, "ABC.M"); }},
      {"close the temporary file", [](auto&) { Fault(dos::FileOp::Close, 1, dos::kDiskWriteError, kTemp); }},
      {"replace the mission", [](auto&) { Fault(dos::FileOp::Replace, 1, dos::kAccessDenied, kTemp); }},
      {"read-only mission", [](const support::ScratchDir& d) { d.MakeReadOnly("ABC.M"); }},
  };
  const std::string failed = " Error processing ABC.M  ";
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (const bool closeTheBox : {false, true}) {
      Reset(kMission);
      dos::ClearFaults();
      c.arrange(dir);
      Run(CreateBriefing(closeTheBox ? std::vector<dos::ScriptKey>{key::Enter} : std::vector<dos::ScriptKey>{}));
      EXPECT_EQ(exitCode_, support::kStillWaiting);
      if (closeTheBox) {
        // The list again, with the entry as it was.
        EXPECT_EQ(ListRow(1), "ABC       F-16" + std::string(53, ' '));
        EXPECT_EQ(HighlightedListRow(), 1);
      } else {
        EXPECT_EQ(ReportAt(kErrorColumn, failed.size()), failed);
      }
      EXPECT_EQ(dir.Read("ABC.M"), kMission);
      EXPECT_FALSE(dir.Exists(kTemp));
      EXPECT_FALSE(dir.Exists("ABC.MT"));
    }
  }
}

struct BriefingFailureCase {
  const char* what;
  dos::FileOp op;
  int nth;
  const char* file;  // the failing call is on this one
};

// The briefing is written whole to the temporary file, which then takes its name: a failure
// leaves the briefing file as it was, here notes without a first section.
TEST_F(DefaultBriefingTest, FailureWhileWritingTheBriefingNamesItAndKeepsTheEntry) {
  const BriefingFailureCase cases[] = {
      {"create", dos::FileOp::Create, 2, kTemp},
      {"write", dos::FileOp::Write, 1, kTemp},
      {"replace", dos::FileOp::Replace, 1, "ABC.MT"},
  };
  const std::string failed = " Error processing ABC.MT  ";
  const std::string notes = "Old notes\r\n";
  for (const BriefingFailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    Reset(kMission);
    dir.Write("ABC.MT", notes);
    dos::ClearFaults();
    dos::InjectFault(c.op, c.nth, dos::kDiskWriteError, c.file);
    Run(CreateBriefing());
    EXPECT_EQ(exitCode_, support::kStillWaiting);
    EXPECT_EQ(ReportAt(kErrorColumn, failed.size()), failed);
    EXPECT_EQ(dir.Read("ABC.M"), kMarked);
    EXPECT_EQ(dir.Read("ABC.MT"), notes);
    EXPECT_FALSE(dir.Exists(kTemp));
    // Back in the list the entry still has no description, and the action is offered again.
    Reset(kMission);
    dos::ClearFaults();
    dos::InjectFault(c.op, c.nth, dos::kDiskWriteError, c.file);
    Run(CreateBriefing({key::Enter, key::Enter}));
    EXPECT_EQ(ModifyAttr(2), test::kSelectable);
    EXPECT_EQ(ModifyLine(5, 20), " Delete mission ... ");
  }
}

}  // namespace
}  // namespace missions
