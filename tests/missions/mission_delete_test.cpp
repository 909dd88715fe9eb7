#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "tests/missions/mission_fixture.h"

namespace missions {
namespace {

using test::DosText;
namespace key = support::key;

const std::string kMission = test::PlayerMission("F16");
const std::string kWithText = DosText({".SECTION 1", "Text"});
constexpr int kErrorColumn = 34;  // the error box at column 32
// The list box is rebuilt with one line per entry: below the last one comes its bottom frame.
const std::string kBottomFrame(67, '\xC4');

// Enter on list row `row`'s mission, End to the delete line and Enter, then these keys.
std::vector<dos::ScriptKey> Delete(int row, std::vector<dos::ScriptKey> then) {
  std::vector<dos::ScriptKey> keys(static_cast<std::size_t>(row - 1), key::Down);
  keys.insert(keys.end(), {key::Enter, key::End, key::Enter});
  keys.insert(keys.end(), then.begin(), then.end());
  return keys;
}

class MissionDeleteTest : public test::EditorRunTest {
 protected:
  void WriteMissions(const std::vector<std::string>& names) const {
    for (const std::string& name : names) {
      std::remove((name + ".MT").c_str());
      dir.Write(name + ".M", kMission);
    }
  }
};

struct DeleteCase {
  const char* what;
  std::optional<std::string> briefing;
  std::string question;
  std::string message;
  bool briefingStays;
};

TEST_F(MissionDeleteTest, AsksAndErasesTheMissionWithTheBriefingItCountsAsHaving) {
  const DeleteCase cases[] = {
      {"briefing", kWithText, " Delete this mission/briefing ? ", "  Mission/briefing deleted  ", false},
      {"briefing without a first section", "Notes\r\n", " Delete this mission ? ", "  Mission deleted  ", true},
      {"no briefing", {}, " Delete this mission ? ", "  Mission deleted  ", false},
  };
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto arrange = [&] {
      WriteMissions({"ABC", "ZZZ"});
      if (c.briefing) dir.Write("ABC.MT", *c.briefing);
    };
    arrange();
    Run(Delete(1, {}));
    EXPECT_TRUE(Shows(14, " ABC "));
    EXPECT_TRUE(Shows(15, c.question));
    Run(Delete(1, {key::Char('y')}));
    EXPECT_TRUE(Shows(11, c.message));
    EXPECT_FALSE(dir.Exists("ABC.M"));
    EXPECT_EQ(dir.Exists("ABC.MT"), c.briefingStays);
    if (c.briefingStays) {
      EXPECT_EQ(dir.Read("ABC.MT"), *c.briefing);
    }
    arrange();
    Run(Delete(1, {key::Char('Y'), key::Enter}));
    EXPECT_EQ(ListRow(1).substr(0, 10), "ZZZ       ");
    EXPECT_EQ(ListRow(2), kBottomFrame);
    EXPECT_EQ(HighlightedListRow(), 1);
    EXPECT_TRUE(dir.Exists("ZZZ.M"));
  }
}

TEST_F(MissionDeleteTest, DecliningErasesNothingAndThePickerStaysOnTheMission) {
  WriteMissions({"AAA", "BBB", "CCC"});
  dir.Write("BBB.MT", kWithText);
  for (const dos::ScriptKey no : {key::Char('n'), key::Enter, key::Esc}) {
    Run(Delete(2, {no}));
    EXPECT_EQ(HighlightedListRow(), 2);
    EXPECT_EQ(ListRow(3).substr(0, 3), "CCC");
    EXPECT_EQ(dir.Read("BBB.M"), kMission);
    EXPECT_EQ(dir.Read("BBB.MT"), kWithText);
  }
}

TEST_F(MissionDeleteTest, PickerGoesToTheMissionThatFollowedOrToTheNewLast) {
  const std::pair<int, std::vector<std::string>> cases[] = {
      {2, {"AAA", "CCC"}},
      {3, {"AAA", "BBB"}},
  };
  for (const auto& [row, left] : cases) {
    SCOPED_TRACE(row);
    WriteMissions({"AAA", "BBB", "CCC"});
    Run(Delete(row, {key::Char('y'), key::Enter}));
    EXPECT_EQ(ListRow(1).substr(0, 3), left[0]);
    EXPECT_EQ(ListRow(2).substr(0, 3), left[1]);
    EXPECT_EQ(ListRow(3), kBottomFrame);
    EXPECT_EQ(HighlightedListRow(), 2);
  }
}

TEST_F(MissionDeleteTest, DeletingTheOnlyMissionEndsWithNoMissionsFound) {
  WriteMissions({"ABC"});
  Run(Delete(1, {key::Char('y'), key::Enter}));
  EXPECT_TRUE(Shows(11, "  No missions found  "));
  WriteMissions({"ABC"});
  Run(Delete(1, {key::Char('y'), key::Enter, key::Enter}));
  EXPECT_EQ(run_->Attr(5, 6), test::kHighlighted);  // the main menu, on line 2
  EXPECT_FALSE(dir.Exists("ABC.M"));
}

struct FailureCase {
  const char* what;
  bool briefing;
  const char* readOnly;
  std::string report;
  bool entryStays;
};

TEST_F(MissionDeleteTest, FileThatCannotBeErasedIsNamedAndTheListFollowsTheMissionFile) {
  const FailureCase cases[] = {
      {"read-only mission", false, "ABC.M", " Error processing ABC.M  ", true},
      {"read-only mission with a briefing", true, "ABC.M", " Error processing ABC.M  ", true},
      {"read-only briefing", true, "ABC.MT", " Error processing ABC.MT  ", false},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto arrange = [&] {
      dir.Remove("ABC.M");
      WriteMissions({"ABC", "ZZZ"});
      if (c.briefing) dir.Write("ABC.MT", kWithText);
      dir.MakeReadOnly(c.readOnly);
    };
    arrange();
    Run(Delete(1, {key::Char('y')}));
    EXPECT_EQ(ReportAt(kErrorColumn, c.report.size()), c.report);
    EXPECT_TRUE(dir.Exists(c.readOnly));
    EXPECT_EQ(dir.Exists("ABC.M"), c.entryStays);
    // A mission that stays keeps its briefing: the entry still offers it.
    if (c.briefing && c.entryStays) {
      EXPECT_EQ(dir.Read("ABC.MT"), kWithText);
    }
    arrange();
    Run(Delete(1, {key::Char('y'), key::Enter}));
    EXPECT_EQ(ListRow(1).substr(0, 3), c.entryStays ? "ABC" : "ZZZ");
    EXPECT_EQ(HighlightedListRow(), 1);
  }
}

}  // namespace
}  // namespace missions
