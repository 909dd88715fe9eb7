// The mouse and F1 on the program's own screens, in whole runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos/mouse.h"
#include "support/pilot_file.h"
#include "tests/app/app_fixture.h"

namespace test {
namespace {

using dos::MouseButton;

// The main menu: frame columns 4..34, line i on row 4 + i.
dos::ScriptKey ClickMenuLine(int line) { return key::Mouse(MouseButton::kLeft, 10, 4 + line); }

bool AboutShown(const HeadlessRun& run) {
  return run.Cells(5, 19, 65) == " Stratospheric Strike Wings Utility v0.9 BETA  ";
}

bool Shows(const HeadlessRun& run, const std::string& text) {
  for (int row = 1; row <= 25; ++row) {
    if (run.Row(row).find(text) != std::string::npos) return true;
  }
  return false;
}

struct MenuClickCase {
  const char* what;
  std::vector<dos::ScriptKey> presses;
  int exitCode;
  int highlighted;  // when still waiting
  bool about;
};

TEST_F(AppTest, TheMouseAtTheMainMenu) {
  const MenuClickCase cases[] = {
      {"a click on About opens it", {ClickMenuLine(7)}, support::kStillWaiting, 7, true},
      {"a click on the About box closes it", {ClickMenuLine(7), key::Mouse(MouseButton::kLeft, 40, 10)},
       support::kStillWaiting, 7, false},
      {"so does a click beside it", {ClickMenuLine(7), key::Mouse(MouseButton::kLeft, 75, 22)},
       support::kStillWaiting, 7, false},
      {"a click on a rule does nothing", {ClickMenuLine(3)}, support::kStillWaiting, 1, false},
      {"nor does one on the title", {key::Mouse(MouseButton::kLeft, 10, 3)}, support::kStillWaiting, 1, false},
      {"the wheel moves past the rule", {key::Mouse(MouseButton::kWheelDown, 10, 5),
                                         key::Mouse(MouseButton::kWheelDown, 10, 5)},
       support::kStillWaiting, 4, false},
      {"a right click ends the program", {key::Mouse(MouseButton::kRight, 10, 11)}, 0, 0, false},
      {"and so does a click beside the menu", {key::Mouse(MouseButton::kLeft, 60, 12)}, 0, 0, false},
  };
  for (const MenuClickCase& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessRun run({kMarker, "/I"});
    for (const dos::ScriptKey& press : c.presses) run.Keys({press});
    ASSERT_EQ(run.Go(), c.exitCode);
    if (c.exitCode != support::kStillWaiting) continue;
    EXPECT_EQ(AboutShown(run), c.about);
    if (!c.about) {
      EXPECT_EQ(HighlightedMenuLine(run), c.highlighted);
    }
  }
}

TEST_F(AppTest, ClicksOnTheTitleScreenAreDroppedAndKeysTypedThereAreKept) {
  HeadlessRun run({kMarker, "/I"});
  run.console.TypeBeforeStart({ClickMenuLine(7), key::Down, key::Mouse(MouseButton::kRight, 1, 1), key::Down});
  EXPECT_EQ(run.Go(), support::kStillWaiting);
  EXPECT_FALSE(AboutShown(run));
  EXPECT_EQ(HighlightedMenuLine(run), 4);
}

// The shown page of a run with these keys, which must wait at the end.
dos::CellPage ShownAfter(const std::vector<dos::ScriptKey>& keys) {
  HeadlessRun run({kMarker, "/I"});
  for (const dos::ScriptKey& k : keys) run.Keys({k});
  EXPECT_EQ(run.Go(), support::kStillWaiting);
  return run.console.shown;
}

TEST_F(AppTest, F1ExplainsTheMainMenuAndTheKeyThatClosesItIsTaken) {
  HeadlessRun run({kMarker, "/I"});
  run.Keys({key::F1});
  EXPECT_EQ(run.Go(), support::kStillWaiting);
  for (const char* text : {"Keys of the main menu", "end the program", "A right click", "Shift and the mouse",
                           "VAZIZIR_GAME", "VISUAL, EDITOR"}) {
    EXPECT_TRUE(Shows(run, text)) << text;
  }
  const dos::CellPage menu = ShownAfter({key::Down});
  EXPECT_TRUE(ShownAfter({key::Down, key::F1, key::Char('x')}) == menu);
  EXPECT_TRUE(ShownAfter({key::Down, key::F1, key::Esc}) == menu);  // Esc closed the help, not the menu
  EXPECT_TRUE(ShownAfter({key::Down, key::F1, key::Mouse(MouseButton::kLeft, 10, 11)}) == menu);
}

TEST_F(AppTest, F1InThePilotListAndBack) {
  support::WriteRoster(dir.path(), 20);
  HeadlessRun run({kMarker, "/I"});
  run.Keys({key::Enter, key::F1});
  EXPECT_EQ(run.Go(), support::kStillWaiting);
  EXPECT_TRUE(Shows(run, "Keys of this list"));
  EXPECT_TRUE(Shows(run, "A letter or digit"));
  const dos::CellPage list = ShownAfter({key::Enter, key::End});
  EXPECT_TRUE(ShownAfter({key::Enter, key::End, key::F1, key::Up}) == list);
}

}  // namespace
}  // namespace test
