#include "ui/box.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/dos/keyboard.h"
#include "platform/dos/machine.h"
#include "platform/dos/mouse.h"
#include "support/keys.h"
#include "tests/support/screen_fixture.h"
#include "ui/keys.h"
#include "ui/run_state.h"

namespace ui {
namespace {

using test::ScreenFixture;

class BoxTest : public ScreenFixture {
 protected:
  BoxRef box;

  void OpenWithKinds(const std::vector<std::uint8_t>& kinds, BoxLook look = BoxLook::ActionMenu) {
    OpenBox(box, 10, 3, 0, "Title", look);
    for (std::size_t i = 0; i < kinds.size(); ++i) AddBoxLine(box, "line " + std::to_string(i + 1), kinds[i]);
  }
  // The highlighted line after one poll with this key waiting.
  int After(std::uint8_t keyCode) {
    Press(keyCode);
    PollBox(box);
    return LastMenuLine;
  }
};

TEST_F(BoxTest, CentredFittedBoxTakesTheWidestLine) {
  OpenBox(box, 0, 5, 0, "", BoxLook::PickList);
  AddBoxLine(box, std::string(22, 'a'), kLineSelectable);
  AddBoxLine(box, std::string(44, 'b'), kLineSelectable);
  PollBox(box);
  EXPECT_EQ(box->Width, 44);
  EXPECT_EQ(box->X, 16);
  EXPECT_EQ(dos::CellChar(CellAt(16, 5)), 0xDA);  // top-left corner of the pick-list look
  EXPECT_EQ(dos::CellChar(CellAt(63, 5)), 0xBF);
  EXPECT_EQ(dos::CellChar(CellAt(63, 8)), 0xD9);  // no title: two lines on rows 6 and 7, bottom 8
  EXPECT_EQ(Text(7, 17, 19), " bb");
}

TEST_F(BoxTest, MainMenuGeometryFromItsOpenValues) {
  OpenBox(box, 4, 2, 0, std::string(" \xFE  Main Menu"), BoxLook::MainMenu);
  for (int i = 0; i < 7; ++i) AddBoxLine(box, std::string(27, 'x'), kLineSelectable);
  PollBox(box);
  EXPECT_EQ(box->Width, 27);
  EXPECT_EQ(Text(3, 5, 18), "  \xFE  Main Menu");
  EXPECT_EQ(dos::CellChar(CellAt(34, 4)), 0xCD);      // title rule, right end
  EXPECT_EQ(dos::CellChar(CellAt(34, 12)), 0xDC);     // bottom row
  EXPECT_EQ(dos::CellAttr(CellAt(5, 3)), 0xF1);       // title colour
  EXPECT_EQ(dos::CellAttr(CellAt(5, 5)), 0x0F);       // line 1 highlighted
  EXPECT_EQ(dos::CellAttr(CellAt(5, 6)), 0xF0);
  EXPECT_EQ(dos::CellAttr(CellAt(4, 6)), 0xF8);       // frame colour
}

TEST_F(BoxTest, ShadowIsOneColumnLeftAndOneRowDown) {
  FillPattern();
  OpenBox(box, 10, 5, 10, "", BoxLook::Message);
  AddBoxLine(box, "a", kLineText);
  AddBoxLine(box, "b", kLineText);
  PollBox(box);
  // Frame rows 5..8, columns 10..23.
  for (int row = 6; row <= 8; ++row) EXPECT_EQ(CellAt(9, row), 0) << row;
  for (int column = 9; column <= 22; ++column) EXPECT_EQ(CellAt(column, 9), 0) << column;
  EXPECT_NE(CellAt(9, 5), 0);
  EXPECT_NE(CellAt(23, 9), 0);
  EXPECT_NE(CellAt(24, 6), 0);  // the column right of the frame is never drawn
}

TEST_F(BoxTest, TitleAndLinesShowAtMostWidthPlusOneCharacters) {
  OpenBox(box, 10, 3, 5, "ABCDEFGHIJ", BoxLook::ActionMenu);
  AddBoxLine(box, "0123456789", kLineText);
  PollBox(box);
  EXPECT_EQ(Text(4, 11, 17), " ABCDEF");
  EXPECT_EQ(Text(6, 11, 17), " 012345");
  EXPECT_EQ(dos::CellChar(CellAt(18, 6)), 0x20);  // the action menus' right border
}

TEST_F(BoxTest, TwentyFirstLineIsDropped) {
  OpenBox(box, 10, 1, 10, "", BoxLook::PickList);
  for (int i = 1; i <= 21; ++i) AddBoxLine(box, std::to_string(i), kLineSelectable);
  EXPECT_EQ(box->LineCount, 20);
  EXPECT_EQ(box->Lines[20], "20");
}

struct SkipCase {
  const char* name;
  std::vector<std::uint8_t> kinds;
  std::uint8_t nextBoxLine;
  int first;  // highlighted at the first draw
  std::vector<std::pair<std::uint8_t, int>> moves;  // key, then the line highlighted
};

TEST_F(BoxTest, HighlightSkipsLinesItCannotRestOn) {
  const std::vector<std::uint8_t> menu = {0, 0, 3, 0, 3, 0, 0};
  const SkipCase cases[] = {
      {"mixed kinds", {3, 0, 3, 0, 0}, 1, 2,
       {{kKeyDown, 4}, {kKeyUp, 2}, {kKeyUp, 2}, {kKeyDown, 4}, {kKeyHome, 4}, {kKeyEnd, 5}}},
      {"menu moves", menu, 2, 2,
       {{kKeyDown, 4}, {kKeyUp, 2}, {kKeyUp, 1}, {kKeyUp, 1}, {kKeyEnd, 7}, {kKeyDown, 7}, {kKeyHome, 1}}},
      {"menu from 3", menu, 3, 4, {}},
      {"menu from 5", menu, 5, 6, {}},
      {"menu from 0", menu, 0, 0, {{kKeyDown, 1}}},
      {"menu from 8", menu, 8, 0, {{kKeyEnd, 7}}},
      {"beyond the lines", {0, 0, 0}, 5, 0, {{kKeyHome, 1}}},
      {"fixed text only", {1, 3, 1}, 1, 0, {{kKeyDown, 0}, {kKeyHome, 0}, {kKeyEnd, 0}}},
      {"last line fixed", {0, 0, 3}, 2, 2, {{kKeyDown, 2}, {kKeyEnd, 2}}},
      {"keys of no meaning", {0, 0}, 1, 1, {{kKeyLeft, 1}, {kKeyPgDn, 1}, {'a', 1}}},
  };
  for (const SkipCase& c : cases) {
    SCOPED_TRACE(c.name);
    NextBoxLine = c.nextBoxLine;
    OpenWithKinds(c.kinds);
    PollBox(box);
    EXPECT_EQ(LastMenuLine, c.first);
    EXPECT_EQ(NextBoxLine, 1);
    for (const auto& [keyCode, line] : c.moves) EXPECT_EQ(After(keyCode), line) << "key " << int{keyCode};
    CloseBox(box, false);
  }
}

TEST_F(BoxTest, PollResults) {
  OpenWithKinds({0, 0, 0});
  EXPECT_EQ(PollBox(box), kPollNothing);
  EXPECT_EQ(LastKey, 0);
  Press(kKeyDown);
  Press(kKeyDown);
  PollBox(box);
  PollBox(box);
  Press(kKeyEnter);
  EXPECT_EQ(PollBox(box), 3);
  EXPECT_EQ(LastMenuLine, 3);
  EXPECT_EQ(LastKey, 13);
  Press(kKeySpace);
  EXPECT_EQ(PollBox(box), 3);
  Press(kKeyRight);
  EXPECT_EQ(PollBox(box), 3);
  Press(kKeyEsc);
  EXPECT_EQ(PollBox(box), kPollEsc);
}

TEST_F(BoxTest, BoxWithoutSelectableLinesReports254) {
  OpenWithKinds({1, 3});
  Press(kKeyEnter);
  EXPECT_EQ(PollBox(box), kPollNoLine);
  Press('x');
  EXPECT_EQ(PollBox(box), kPollNothing);
  Press(kKeyEsc);
  EXPECT_EQ(PollBox(box), kPollEsc);
}

TEST_F(BoxTest, CharacterTypedAbove127ActsAsExtendedKey) {
  OpenWithKinds({0, 0});
  EXPECT_EQ(After(kKeyDown), 2);
  dos::PushKey(200, 0);  // character 200, typed as an ordinary key, reads as the Up arrow
  PollBox(box);
  EXPECT_EQ(LastKey, kKeyUp);
  EXPECT_EQ(LastMenuLine, 1);
}

using dos::MouseButton;

struct PressCase {
  const char* what;
  BoxLook look;
  std::vector<std::uint8_t> kinds;
  std::uint8_t start;  // highlighted before the press
  dos::MouseEvent press;
  std::uint8_t result;
  int highlighted;
  std::uint8_t key;  // LastKey: the key the press stood for
};

// The box of OpenWithKinds: frame columns 10..19, rows 3..9 for three lines; the title on row 4,
// its rule on row 5, line i on row 5 + i, text columns 11..18, the shadow in column 9 and row 10.
TEST_F(BoxTest, APressOfTheMouseIsTheKeyItStandsForOnTheBox) {
  const std::vector<std::uint8_t> menu = {kLineSelectable, kLineAltText, kLineSelectable};
  const std::vector<std::uint8_t> message = {kLineText, kLineAltText, kLineText};
  constexpr auto kMenu = BoxLook::ActionMenu;
  constexpr auto kLeft = MouseButton::kLeft;
  const PressCase cases[] = {
      {"a click on a line chooses it", kMenu, menu, 1, {kLeft, 12, 8}, 3, 3, kKeyEnter},
      {"at the line's last column", kMenu, menu, 1, {kLeft, 18, 8}, 3, 3, kKeyEnter},
      {"on the highlighted line", kMenu, menu, 1, {kLeft, 11, 6}, 1, 1, kKeyEnter},
      {"a greyed line takes none", kMenu, menu, 3, {kLeft, 12, 7}, kPollNothing, 3, kNoKey},
      {"nor does the title", kMenu, menu, 1, {kLeft, 12, 4}, kPollNothing, 1, kNoKey},
      {"the title's rule", kMenu, menu, 1, {kLeft, 12, 5}, kPollNothing, 1, kNoKey},
      {"the frame's left side", kMenu, menu, 1, {kLeft, 10, 8}, kPollNothing, 1, kNoKey},
      {"the frame's right side", kMenu, menu, 1, {kLeft, 19, 8}, kPollNothing, 1, kNoKey},
      {"the bottom rule", kMenu, menu, 1, {kLeft, 12, 9}, kPollNothing, 1, kNoKey},
      {"the shadow is outside", kMenu, menu, 1, {kLeft, 9, 8}, kPollEsc, 1, kKeyEsc},
      {"the shadow's row too", kMenu, menu, 1, {kLeft, 12, 10}, kPollEsc, 1, kKeyEsc},
      {"far from the box", kMenu, menu, 3, {kLeft, 80, 25}, kPollEsc, 3, kKeyEsc},
      {"a right click on a line is Esc", kMenu, menu, 1, {MouseButton::kRight, 12, 8}, kPollEsc, 1, kKeyEsc},
      {"the middle button does nothing", kMenu, menu, 1, {MouseButton::kMiddle, 12, 8}, kPollNothing, 1, kNoKey},
      {"the wheel down skips the greyed line", kMenu, menu, 1, {MouseButton::kWheelDown, 70, 20}, kPollNothing, 3,
       kKeyDown},
      {"the wheel up", kMenu, menu, 3, {MouseButton::kWheelUp, 12, 8}, kPollNothing, 1, kKeyUp},
      // No line to highlight: a message, whose click anywhere on it is Enter.
      {"a click on a message's line", BoxLook::Message, message, 1, {kLeft, 12, 7}, kPollNoLine, 0, kKeyEnter},
      {"on its frame", BoxLook::Message, message, 1, {kLeft, 10, 3}, kPollNoLine, 0, kKeyEnter},
      {"beside it", BoxLook::Message, message, 1, {kLeft, 30, 7}, kPollEsc, 0, kKeyEsc},
      {"the wheel on a message", BoxLook::Message, message, 1, {MouseButton::kWheelDown, 12, 7}, kPollNothing, 0,
       kKeyDown},
      // A confirmation answers no press of the mouse but the ones that take it back.
      {"a click on a confirmation", BoxLook::Confirm, message, 1, {kLeft, 12, 7}, kPollNothing, 0, kNoKey},
      {"the wheel on it", BoxLook::Confirm, message, 1, {MouseButton::kWheelDown, 12, 7}, kPollNothing, 0, kNoKey},
      {"a right click on it", BoxLook::Confirm, message, 1, {MouseButton::kRight, 12, 7}, kPollEsc, 0, kKeyEsc},
      {"a click beside it", BoxLook::Confirm, message, 1, {kLeft, 40, 7}, kPollEsc, 0, kKeyEsc},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.what);
    NextBoxLine = c.start;
    OpenWithKinds(c.kinds, c.look);
    PollBox(box);
    dos::PushMouse(c.press);
    EXPECT_EQ(PollBox(box), c.result);
    EXPECT_EQ(LastMenuLine, c.highlighted);
    EXPECT_EQ(LastKey, c.key);
    CloseBox(box, false);
  }
}

TEST_F(BoxTest, LinesAndFrameUnderACell) {
  OpenBox(box, 20, 2, 10, "", BoxLook::Message);  // no title: line 1 on row 3
  AddBoxLine(box, "a", kLineText);
  AddBoxLine(box, "b", kLineText);
  PollBox(box);
  const std::tuple<int, int, int, bool> cells[] = {
      {21, 3, 1, true}, {32, 4, 2, true}, {33, 4, 0, true}, {20, 3, 0, true}, {34, 3, 0, false},
      {25, 2, 0, true}, {25, 5, 0, true}, {25, 6, 0, false}, {19, 4, 0, false},
  };
  for (const auto& [column, row, line, on] : cells) {
    EXPECT_EQ(LineUnder(*box, column, row), line) << column << "," << row;
    EXPECT_EQ(OnBox(*box, column, row), on) << column << "," << row;
  }
}

// Whether a row of the shown screen holds the text.
bool Shows(const dos::HeadlessConsole& console, const std::string& text) {
  for (int row = 1; row <= dos::kScreenRows; ++row) {
    if (console.ShownRow(row).find(text) != std::string::npos) return true;
  }
  return false;
}

struct HelpCase {
  BoxLook look;
  HelpTopic topic;  // None: the look's own
  std::vector<std::string> shown;  // empty: F1 opens nothing there
};

TEST_F(BoxTest, F1ShowsTheHelpOfTheBoxAndAnyKeyGivesTheScreenBack) {
  const HelpCase cases[] = {
      {BoxLook::MainMenu, HelpTopic::None, {"Keys of the main menu", "end the program", "VAZIZIR_GAME"}},
      {BoxLook::ActionMenu, HelpTopic::None, {"Keys of this menu", "back to the list", "VAZIZIR_BACKUPS"}},
      {BoxLook::ActionMenu, HelpTopic::MissionActions, {"Keys of this menu", "VISUAL, EDITOR"}},
      {BoxLook::Message, HelpTopic::None, {"Keys of this box", "close it"}},
      {BoxLook::About, HelpTopic::None, {"Keys of this box"}},
      {BoxLook::Warning, HelpTopic::VersionWarning, {"Keys of the version warning", "vazizir -I"}},
      {BoxLook::Confirm, HelpTopic::None, {"Keys of this question", "only a key confirms"}},
      {BoxLook::Wait, HelpTopic::None, {}},
  };
  const std::pair<const char*, dos::ScriptKey> closers[] = {
      {"a letter", support::key::Char('x')},
      {"Esc", support::key::Esc},
      {"F1 again", support::key::F1},
      {"a click", support::key::Mouse(MouseButton::kLeft, 1, 1)},
      {"the wheel", support::key::Mouse(MouseButton::kWheelDown, 40, 12)},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.look));
    FillPattern();
    OpenWithKinds({kLineSelectable, kLineText}, c.look);
    if (c.topic != HelpTopic::None) box->Help = c.topic;
    PollBox(box);
    const dos::CellPage before = dos::TextMemory;
    console.TypeEach({support::key::F1});
    EXPECT_THROW(WaitForChoice(box), dos::HeadlessStop);
    for (const std::string& text : c.shown) EXPECT_TRUE(Shows(console, text)) << text;
    EXPECT_EQ(console.shown == before, c.shown.empty());
    dos::TextMemory = before;  // the run stopped with the help open
    for (const auto& [what, closer] : closers) {
      if (c.shown.empty()) break;
      SCOPED_TRACE(what);
      dos::ClearKeyboard();
      console.TypeEach({support::key::F1, closer});
      // The key that closes the help is taken by it: the box goes on waiting, on the screen
      // it had, cell for cell.
      EXPECT_THROW(WaitForChoice(box), dos::HeadlessStop);
      EXPECT_EQ(LastKey, kNoKey);
      EXPECT_TRUE(dos::TextMemory == before);
      EXPECT_TRUE(console.shown == before);
    }
    CloseBox(box, false);
  }
}

class DissolveTest : public BoxTest {
 protected:
  // Area cells of a box of `lines` lines of width `width` with no title.
  void DrawPlainBox(int width, int lines) {
    OpenBox(box, 5, 2, width, "", BoxLook::PickList);
    for (int i = 0; i < lines; ++i) AddBoxLine(box, "x", kLineSelectable);
    PollBox(box);
  }
};

TEST_F(DissolveTest, RestoresEveryCellAndOnlyTheArea) {
  FillPattern();
  dos::TextMemory[static_cast<std::size_t>(dos::CellIndex(12, 4))] = dos::MakeCell(177, 0x4E);
  dos::TextMemory[static_cast<std::size_t>(dos::CellIndex(13, 4))] = dos::MakeCell(178, 0x00);
  const dos::CellPage before = dos::TextMemory;
  DrawPlainBox(20, 5);  // frame columns 5..28, area columns 4..29, rows 2..9
  dos::TextMemory[static_cast<std::size_t>(dos::CellIndex(29, 3))] = 0x1234;  // right of the frame
  dos::TextMemory[static_cast<std::size_t>(dos::CellIndex(30, 3))] = 0x1234;  // outside the area
  CloseBox(box, true);
  EXPECT_EQ(box, nullptr);
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const bool inArea = column >= 4 && column <= 29 && row >= 2 && row <= 9;
      dos::Cell expected = before[static_cast<std::size_t>(dos::CellIndex(column, row))];
      if (inArea && dos::CellChar(expected) >= 176 && dos::CellChar(expected) <= 178) {
        expected = dos::MakeCell(176, 0x01);
      }
      if (column == 30 && row == 3) expected = 0x1234;
      ASSERT_EQ(CellAt(column, row), expected) << column << "," << row;
    }
  }
}

TEST_F(DissolveTest, PacedCloseWaitsSeventyTo139Milliseconds) {
  struct PaceCase {
    int width, lines, pauses;
  };
  // n = (width + 6) * (lines + 3): 9*8=72 cells one pause each; 24*8=192 every second; 74*23=1702
  // every 24th; a box under 70 cells pauses after every cell.
  const PaceCase cases[] = {{3, 5, 72}, {18, 5, 96}, {68, 20, 70}, {1, 5, 56}};
  for (const PaceCase& c : cases) {
    console.pauses.clear();
    DrawPlainBox(c.width, c.lines);
    CloseBox(box, true);
    EXPECT_EQ(console.pauses.size(), static_cast<std::size_t>(c.pauses)) << c.width << "x" << c.lines;
    EXPECT_EQ(std::accumulate(console.pauses.begin(), console.pauses.end(), 0), c.pauses);
  }
  console.pauses.clear();
  DrawPlainBox(20, 5);
  CloseBox(box, false);
  EXPECT_TRUE(console.pauses.empty());
}

TEST_F(DissolveTest, HiddenBoxRedrawsWithoutANewCopy) {
  FillPattern();
  const dos::CellPage before = dos::TextMemory;
  DrawPlainBox(20, 5);
  HideBox(box);
  EXPECT_EQ(dos::TextMemory, before);
  dos::TextMemory[static_cast<std::size_t>(dos::CellIndex(20, 4))] = 0x4141;  // drawn over while hidden
  PollBox(box);
  EXPECT_EQ(dos::CellChar(CellAt(5, 2)), 0xDA);
  CloseBox(box, false);
  EXPECT_EQ(dos::TextMemory, before);
}

}  // namespace
}  // namespace ui
