// Editing a mission through the hand-off, in a real terminal and through the companion the user
// starts: the program leaves with the editor's command, the companion runs the editor and starts
// the program again, and the list comes back on the edited mission, read anew from its file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/attributes.h"
#include "support/mission_file.h"
#include "support/scratch_dir.h"
#include "support/settings_file.h"
#include "support/tmux_session.h"
#include "tests/e2e/expected_screens.h"
#include "tests/e2e/list_box.h"
#include "tests/e2e/names.h"
#include "tests/e2e/run_end.h"
#include "tests/e2e/screen_checks.h"
#include "tests/e2e/screen_match.h"

namespace e2e {
namespace {

constexpr const char* kCompanion = VAZIZIR_COMPANION_PATH;

// The mission list box: frame at column 6, row 4; its title and heading, like the picker's rows,
// start at column 8, and an entry's text at column 9, behind the row's leading space.
constexpr ListBox kList{.frameLeft = 6, .frameTop = 4, .rowColumn = 8, .rowWidth = 68, .headerRow = 7,
                             .firstRow = 8, .title = " ≡  Select a custom mission",
                             .header = " filename  aircraft  description"};

// The "Modify custom mission" box: frame at column 32, row 5; title on row 6, lines from row 8,
// each line's text from column 34.
constexpr int kModifyText = 34;
constexpr int kModifyTitleRow = 6;
constexpr int kModifyFirstRow = 8;
constexpr int kEditBriefingLine = 3;
constexpr int kEditMissionLine = 4;


const std::string kPlayerF16 = support::PlayerMission("F16");
// The edited mission has an enemy before the player, so that the editor's change must be the
// player's line alone to show up as the player's new aircraft.
const std::string kBravo =
    "TEXTFORMAT\r\nOBJECT 1\r\n  TYPE MIG29.PT\r\n  CONTROLLER 0\r\nOBJECT 2\r\n  TYPE F16.PT\r\n"
    "  CONTROLLER 128\r\n";
const std::string kBravoEdited =
    "TEXTFORMAT\r\nOBJECT 1\r\n  TYPE MIG29.PT\r\n  CONTROLLER 0\r\nOBJECT 2\r\n  TYPE SU27.PT\r\n"
    "  CONTROLLER 128\r\n";
// A briefing makes " Edit mission briefing", the file one line above, a line the highlight can
// rest on, so a mix-up of the two edit lines names the wrong file.
const std::string kBravoBriefing = ".SECTION 1\r\nBridge strike\r\n.SECTION 2\r\n";

int Width(std::string_view text) { return static_cast<int>(SplitGlyphs(text).size()); }

std::string PadTo(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// `entries` in the list's order; `highlighted` the screen row of the bright one, every cell of
// a row in the row's colours.
ScreenCheck MissionList(const std::vector<std::string>& entries, int highlighted) {
  return [entries, highlighted](const Screen& screen) -> testing::AssertionResult {
    if (screen.At(kList.frameLeft, kList.frameTop).glyph != "┌") return testing::AssertionFailure() << "no list frame";
    if (screen.Text(kList.rowColumn, kList.frameTop + 1, Width(kList.title)) != kList.title) {
      return testing::AssertionFailure() << "no title";
    }
    if (screen.Text(kList.rowColumn, kList.headerRow, Width(kList.header)) != kList.header) {
      return testing::AssertionFailure() << "no heading";
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const int row = kList.firstRow + static_cast<int>(i);
      const std::string want = PadTo(" " + entries[i], kList.rowWidth);
      const std::string shown = screen.Text(kList.rowColumn, row, kList.rowWidth);
      if (shown != want) return testing::AssertionFailure() << "row " << row << " shows \"" << shown << "\"";
      const std::uint8_t attribute = row == highlighted ? attr::kHighlighted : attr::kListLine;
      for (int column = kList.rowColumn; column < kList.rowColumn + kList.rowWidth; ++column) {
        if (!Coloured(screen.At(column, row), attribute)) {
          return testing::AssertionFailure() << "row " << row << " is " << (row == highlighted ? "not " : "")
                                             << "highlighted at column " << column;
        }
      }
    }
    return testing::AssertionSuccess();
  };
}

// The box as it stands for a mission with a player aircraft and a briefing.
ScreenCheck ModifyBox(int highlightedLine) {
  struct Line {
    std::string text;
    std::uint8_t attribute;
  };
  const std::vector<Line> lines{
      {" Select any aircraft          ►", attr::kSelectable}, {" Create default briefing", attr::kGreyed},
      {" Edit mission briefing", attr::kSelectable},          {" Edit mission", attr::kSelectable},
      {" Delete mission/briefing ...", attr::kSelectable},
  };
  return [lines, highlightedLine](const Screen& screen) -> testing::AssertionResult {
    constexpr std::string_view title = " Modify custom mission";
    if (screen.Text(kModifyText, kModifyTitleRow, Width(title)) != title) {
      return testing::AssertionFailure() << "no \"Modify custom mission\" box";
    }
    for (int i = 1; i <= static_cast<int>(lines.size()); ++i) {
      const Line& line = lines[static_cast<std::size_t>(i - 1)];
      const int row = kModifyFirstRow + i - 1;
      if (screen.Text(kModifyText, row, Width(line.text)) != line.text) {
        return testing::AssertionFailure() << "line " << i << " is not \"" << line.text << "\"";
      }
      const std::uint8_t attribute = i == highlightedLine ? attr::kHighlighted : line.attribute;
      if (!Coloured(screen.At(kModifyText + 1, row), attribute)) {
        return testing::AssertionFailure() << "line " << i << " in " << screen.At(kModifyText + 1, row).fg << "/"
                                           << screen.At(kModifyText + 1, row).bg;
      }
    }
    return testing::AssertionSuccess();
  };
}

// Temporary paths hold no quote, so single quotes keep the editor script from reading into them.
std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

class EditMissionE2eTest : public testing::Test {
 protected:
  void SetUp() override {
    game.Write("ALPHA.M", kPlayerF16);
    game.Write("BRAVO.M", kBravo);
    game.Write("BRAVO.MT", kBravoBriefing);
    game.Write("CHARLIE.M", kPlayerF16);
    // The user's editor: it notes every call and what the settings file held while it ran,
    // then does what a user would, giving the player another aircraft. Its notes stay out of
    // the game directory, which the program scans.
    const std::filesystem::path notes = editor.path();
    editor.Write("editor",
                 "#!/bin/sh\n"
                 "printf '%s\\n' \"$#\" \"$@\" >> " + Quoted(notes / "calls") + "\n"
                 "cp " + Quoted(game.Path("VAZIZIR.DAT")) + " " + Quoted(notes / "settings-while-editing") + "\n"
                 "sed 's/TYPE F16\\.PT/TYPE SU27.PT/' \"$1\" > " + Quoted(notes / "edited") + " &&\n"
                 "  cat " + Quoted(notes / "edited") + " > \"$1\"\n");
    std::filesystem::permissions(notes / "editor", std::filesystem::perms::owner_all);
  }

  std::vector<std::string> Environment() const {
    const char* path = std::getenv("PATH");
    return {std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin"), "LANG=C.UTF-8",
            "VISUAL=" + editor.Path("editor")};
  }

  support::ScratchDir game{support::ScratchDir::Enter::No, "edit-game"};
  support::ScratchDir editor{support::ScratchDir::Enter::No, "edit-editor"};
};

TEST_F(EditMissionE2eTest, EditMissionRunsTheEditorAndComesBackOnTheEditedMission) {
  const std::string alpha = "ALPHA     F-16      ";
  const std::string bravo = "BRAVO     F-16      Bridge strike";
  const std::string bravoEdited = "BRAVO     Su-27     Bridge strike";
  const std::string charlie = "CHARLIE   F-16      ";

  TmuxSession session(Launch{{kCompanion, "-I"}, game.path(), Environment()});
  ASSERT_TRUE(ShowsScreen(session, MainMenuScreen(1)));
  session.SendKeys({"Down"});
  ASSERT_TRUE(ShowsScreen(session, MainMenuScreen(2)));
  session.SendKeys({"Enter"});
  ASSERT_TRUE(Eventually(session, MissionList({alpha, bravo, charlie}, kList.firstRow)));
  session.SendKeys({"Down"});
  ASSERT_TRUE(Eventually(session, MissionList({alpha, bravo, charlie}, kList.firstRow + 1)));
  session.SendKeys({"Enter"});
  ASSERT_TRUE(Eventually(session, ModifyBox(1)));
  // The greyed " Create default briefing" is passed over.
  session.SendKeys({"Down"});
  ASSERT_TRUE(Eventually(session, ModifyBox(kEditBriefingLine)));
  session.SendKeys({"Down"});
  ASSERT_TRUE(Eventually(session, ModifyBox(kEditMissionLine)));
  session.SendKeys({"Enter"});

  // No key: the restarted program goes back into the list by itself, on the mission it left,
  // and shows what the editor wrote.
  ASSERT_TRUE(Eventually(session, MissionList({alpha, bravoEdited, charlie}, kList.firstRow + 1)));

  EXPECT_EQ(editor.Read("calls"), "1\nBRAVO.M\n") << "the editor runs once, given the mission file alone";
  // The first run's settings carry the resume, which the second run has acted on.
  EXPECT_EQ(editor.Read("settings-while-editing"), std::string("\x03---\x08" "BRAVO   \x02\x01", 15));
  EXPECT_FALSE(game.Exists("VAZIZIR0.BAT")) << "the companion erases the hand-off file it carried out";
  EXPECT_EQ(game.Read("BRAVO.M"), kBravoEdited);
  EXPECT_EQ(game.Read("BRAVO.MT"), kBravoBriefing);
  EXPECT_EQ(game.Read("ALPHA.M"), kPlayerF16);
  EXPECT_EQ(game.Read("CHARLIE.M"), kPlayerF16);

  session.SendKeys({"Escape"});
  ASSERT_TRUE(ShowsScreen(session, MainMenuScreen(2)));
  session.SendKeys({"Escape"});
  std::optional<Exit> exit;
  ASSERT_TRUE(EndsWith(session, 0, exit));
  EXPECT_EQ(game.Read("VAZIZIR.DAT"), support::SettingsBytes("---", "BRAVO   ", 2, false));
  EXPECT_EQ(editor.Read("calls"), "1\nBRAVO.M\n") << "a normal end hands nothing off";
}

}  // namespace
}  // namespace e2e
