#include "platform/terminal/frame_renderer.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "platform/terminal/cp437.h"
#include "vt_screen.h"

namespace {

using dos::MakeCell;

constexpr std::string_view kClear = "\x1b[0m\x1b[H\x1b[2J";

// Each scenario runs on a terminal exactly 80 columns wide, which defers the wrap after the last
// column, and on a wider one, where the cursor simply moves on: a renderer that guesses where
// the cursor is after column 80 fails on one of them.
class FrameRendererTest : public ::testing::TestWithParam<int> {
 protected:
  FrameRendererTest() : terminal_(GetParam(), dos::kScreenRows) {
    page_.fill(MakeCell(' ', 0x07));
    video_.blinkOff = true;
  }

  void Use(dos::RenderOptions options) {
    options_ = options;
    renderer_ = dos::FrameRenderer(options);
    terminal_ = vt::Screen(GetParam(), options.rows);
  }

  std::string Frame() {
    std::string bytes = renderer_.Render(page_, video_);
    terminal_.Feed(bytes);
    return bytes;
  }

  void Put(int column, int row, std::string_view text, std::uint8_t attribute) {
    for (const char c : text) {
      page_[static_cast<std::size_t>(dos::CellIndex(column++, row))] =
          MakeCell(static_cast<std::uint8_t>(c), attribute);
    }
  }

  // The light-shade desktop with a 60x3 bar across the middle, the cursor hidden.
  void DrawTitle() {
    page_.fill(MakeCell(0xB0, 0x01));
    for (int row = 11; row <= 13; ++row) Put(11, row, std::string(60, ' '), 0x70);
    Put(37, 12, "V A Z I Z I R", 0x74);
    video_.cursorHidden = true;
  }

  // What the terminal shows is the page, glyph and colour of every visible cell, and the cursor.
  void ExpectTerminalShowsPage() {
    const dos::ColourMode mode{video_.blinkOff, options_.linuxConsole};
    int wrong = 0;
    std::string first;
    for (int row = 1; row <= options_.rows; ++row) {
      for (int column = 1; column <= dos::kScreenColumns; ++column) {
        const dos::Cell cell = page_[static_cast<std::size_t>(dos::CellIndex(column, row))];
        const char32_t glyph =
            options_.utf8 ? dos::Cp437Glyph(dos::CellChar(cell))
                          : static_cast<char32_t>(dos::Cp437AsciiStandIn(dos::CellChar(cell)));
        const vt::Cell& shown = terminal_.At(column, row);
        const dos::Pen pen = dos::PenFor(dos::CellAttr(cell), mode);
        // A space shows its background alone (and on the Linux console, blink is the bright one).
        const bool colours = glyph == U' ' ? shown.pen.background == pen.background && shown.pen.blink == pen.blink
                                           : shown.pen == pen;
        if (shown.glyph == glyph && colours) continue;
        if (wrong++ == 0)
          first = "first wrong cell at column " + std::to_string(column) + ", row " +
                  std::to_string(row);
      }
    }
    EXPECT_EQ(wrong, 0) << first;
    for (const std::string& error : terminal_.Errors()) ADD_FAILURE() << error;
    EXPECT_EQ(terminal_.Scrolls(), 0);
    const bool cursorShown = !video_.cursorHidden && video_.cursorRow <= options_.rows;
    EXPECT_EQ(terminal_.CursorVisible(), cursorShown);
    if (cursorShown) {
      EXPECT_EQ(terminal_.CursorColumn(), video_.cursorColumn);
      EXPECT_EQ(terminal_.CursorRow(), video_.cursorRow);
    }
  }

  dos::CellPage page_{};
  dos::VideoState video_;
  dos::RenderOptions options_;
  dos::FrameRenderer renderer_{options_};
  vt::Screen terminal_;
};

TEST_P(FrameRendererTest, FirstFrameClearsAndPaintsEveryCell) {
  DrawTitle();
  const std::string bytes = Frame();
  EXPECT_TRUE(bytes.starts_with(kClear));
  ExpectTerminalShowsPage();
  RecordProperty("bytes", static_cast<int>(bytes.size()));
}

TEST_P(FrameRendererTest, UnchangedFrameSendsNothing) {
  DrawTitle();
  Frame();
  EXPECT_EQ(Frame(), "");
  video_.cursorHidden = false;
  video_.cursorColumn = 30;
  video_.cursorRow = 12;
  Frame();
  EXPECT_EQ(Frame(), "");
  ExpectTerminalShowsPage();
}

TEST_P(FrameRendererTest, ChangedCellsAloneAreSent) {
  DrawTitle();
  Frame();
  Put(10, 5, "X", 0x01);
  EXPECT_EQ(Frame(), "\x1b[5;10HX");  // the pen of the last cell drawn still holds
  Put(11, 5, "Y", 0x4E);
  EXPECT_EQ(Frame(), "\x1b[93;41mY");  // right where the cursor stopped: no move
  Put(20, 5, "ab", 0x4E);
  Put(30, 5, "c", 0x4E);
  EXPECT_EQ(Frame(), "\x1b[8Cab\x1b[8Cc");
  ExpectTerminalShowsPage();
}

TEST_P(FrameRendererTest, AfterTheLastColumnTheCursorIsMovedExplicitly) {
  DrawTitle();
  Frame();
  Put(80, 3, "A", 0x01);
  Put(1, 4, "B", 0x01);
  EXPECT_EQ(Frame(), "\x1b[3;80HA\x1b[4HB");
  Put(80, 6, "C", 0x01);
  Frame();
  Put(78, 6, "D", 0x01);  // back on the same row, where a relative move would guess
  Frame();
  Put(80, 7, "E", 0x01);
  video_.cursorHidden = false;
  video_.cursorColumn = 1;
  video_.cursorRow = 8;
  EXPECT_EQ(Frame(), "\n\x1b[CE\x1b[8H\x1b[?25h");  // from column 79 of row 6: down and along
  ExpectTerminalShowsPage();
}

TEST_P(FrameRendererTest, CursorIsShownAndHiddenOnlyOnChange) {
  DrawTitle();
  Frame();
  video_.cursorHidden = false;
  video_.cursorColumn = 5;
  video_.cursorRow = 3;
  EXPECT_EQ(Frame(), "\x1b[3;5H\x1b[?25h");
  video_.cursorColumn = 6;
  EXPECT_EQ(Frame(), "\x1b[C");
  video_.cursorColumn = 2;
  EXPECT_EQ(Frame(), "\x1b[4D");
  video_.cursorRow = 20;
  EXPECT_EQ(Frame(), "\x1b[17B");
  video_.cursorHidden = true;
  EXPECT_EQ(Frame(), "\x1b[?25l");
  EXPECT_EQ(Frame(), "");
  video_.cursorHidden = false;
  EXPECT_EQ(Frame(), "\x1b[?25h");
  ExpectTerminalShowsPage();
}

TEST_P(FrameRendererTest, TwentyFourRowsLeaveOutRow25) {
  Use({.rows = 24});
  DrawTitle();
  Frame();
  ExpectTerminalShowsPage();
  Put(1, 25, "row 25", 0x4F);
  EXPECT_EQ(Frame(), "");
  video_.cursorHidden = false;
  video_.cursorColumn = 1;
  video_.cursorRow = 25;
  EXPECT_EQ(Frame(), "");  // no row to show it on: it stays hidden
  video_.cursorRow = 24;
  EXPECT_EQ(Frame(), "\x1b[24H\x1b[?25h");
  video_.cursorRow = 25;
  EXPECT_EQ(Frame(), "\x1b[?25l");
  ExpectTerminalShowsPage();
}

TEST_P(FrameRendererTest, HighlightMoveInAMenuIsSmall) {
  page_.fill(MakeCell(0xB1, 0x17));
  const char* items[] = {" Start the game          ", " Pilots                  ",
                         " Missions                ", " About                   ",
                         " Quit                    "};
  for (int i = 0; i < 5; ++i) {
    Put(27, 8 + i, "\xBA", 0x1F);
    Put(28, 8 + i, items[i], 0x1F);
    Put(28 + 1, 8 + i, std::string(1, items[i][1]), 0x1E);  // the hot key
    Put(53, 8 + i, "\xBA", 0x1F);
  }
  const auto highlight = [this](int row, bool on) {
    for (int column = 28; column <= 52; ++column) {
      auto& cell = page_[static_cast<std::size_t>(dos::CellIndex(column, row))];
      const std::uint8_t attribute =
          on ? (column == 29 ? 0x74 : 0x70) : (column == 29 ? 0x1E : 0x1F);
      cell = MakeCell(dos::CellChar(cell), attribute);
    }
  };
  highlight(9, true);
  video_.cursorHidden = true;
  Frame();
  highlight(9, false);
  highlight(10, true);
  const std::string bytes = Frame();
  EXPECT_LT(bytes.size(), 200u);
  ExpectTerminalShowsPage();
  RecordProperty("bytes", static_cast<int>(bytes.size()));
}

TEST_P(FrameRendererTest, CursorMovesTakeTheShortestForm) {
  DrawTitle();
  Frame();
  struct MoveCase {
    int column;
    int row;
    const char* bytes;  // from just after the cell before
  };
  const MoveCase cases[] = {
      {10, 5, "\x1b[5;10HX"},       // after the last column: nowhere known
      {11, 6, "\nX"},               // a line feed keeps the column
      {1, 7, "\n\rX"},             // a line down and back to its start
      {2, 3, "\x1b[4AX"},           // up
      {3, 20, "\x1b[17BX"},         // down by CUD, shorter than 17 line feeds
      {70, 20, "\x1b[66CX"},        // along
      {2, 21, "\n\r\x1b[CX"},     // CR and CUF, shorter than CUB
  };
  for (const MoveCase& c : cases) {
    Put(c.column, c.row, "X", 0x01);
    EXPECT_EQ(Frame(), c.bytes) << c.column << "," << c.row;
  }
  ExpectTerminalShowsPage();
}

TEST_P(FrameRendererTest, UnchangedCellsAreSentAgainWhereShorterThanAMove) {
  video_.cursorHidden = true;
  Put(10, 5, "abcd", 0x1F);
  Put(30, 5, "ab", 0x1F);
  Put(32, 5, "c", 0x4E);
  Put(33, 5, "d", 0x1F);
  Frame();
  Put(10, 5, "AbC", 0x1F);
  EXPECT_EQ(Frame(), "\x1b[5;10H\x1b[44mAbC");  // one glyph is shorter than CUF
  Put(31, 5, "B", 0x1F);
  Put(33, 5, "D", 0x1F);
  EXPECT_EQ(Frame(), "\x1b[18CB\x1b[CD");  // the glyph between would need two colour changes
  ExpectTerminalShowsPage();
}

TEST_P(FrameRendererTest, SpacesTakeTheCheapestForeground) {
  video_.cursorHidden = true;
  Frame();
  Put(10, 5, "Y", 0x4E);
  Put(11, 5, "  ", 0x47);  // the same background: nothing to change
  Put(13, 5, "  ", 0x17);  // the glyph after has this background: its colours at once
  Put(15, 5, "Z", 0x1F);
  Put(16, 5, " ", 0x27);   // the glyph after has another one: the background alone
  Put(17, 5, "Q", 0x6F);
  EXPECT_EQ(Frame(), "\x1b[5;10H\x1b[93;41mY  \x1b[97;44m  Z\x1b[42m \x1b[43mQ");
  ExpectTerminalShowsPage();
}

// A list of 16 rows in a box on the desktop, from entry `first`, the highlight on row `bar`; each
// entry unlike the ones beside it.
void DrawList(dos::CellPage& page, int first, int bar) {
  page.fill(MakeCell(0xB1, 0x17));
  for (int row = 5; row <= 20; ++row) {
    const int number = first + row - 5;
    const std::string entry = "\xBA" + std::string(38, static_cast<char>('A' + number % 26)) + "\xBA";
    for (std::size_t i = 0; i < entry.size(); ++i) {
      const bool inside = i > 0 && i + 1 < entry.size();
      page[static_cast<std::size_t>(dos::CellIndex(20 + static_cast<int>(i), row))] =
          MakeCell(static_cast<std::uint8_t>(entry[i]), inside && row == bar ? 0x70 : 0x1F);
    }
  }
}

TEST_P(FrameRendererTest, AListThatScrollsByARowScrollsTheRegion) {
  struct ScrollCase {
    bool linuxConsole;
    bool up;
    const char* scroll;  // what moves the block
  };
  const ScrollCase cases[] = {
      {false, true, "\x1b[5;19r\x1b[S\x1b[r"},
      {false, false, "\x1b[6;20r\x1b[T\x1b[r"},
      {true, true, "\x1b[5;19r\x1b[19H\n\x1b[r"},
      {true, false, "\x1b[6;20r\x1b[6H\x1bM\x1b[r"},
  };
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(std::string(c.linuxConsole ? "Linux console, " : "xterm, ") + (c.up ? "up" : "down"));
    Use({.utf8 = !c.linuxConsole, .linuxConsole = c.linuxConsole, .scrollRegion = true});
    dos::FrameRenderer plain({.utf8 = !c.linuxConsole, .linuxConsole = c.linuxConsole});
    video_.cursorHidden = true;
    DrawList(page_, c.up ? 0 : 1, c.up ? 20 : 5);
    plain.Render(page_, video_);
    Frame();
    DrawList(page_, c.up ? 1 : 0, c.up ? 20 : 5);
    const std::string bytes = Frame();
    EXPECT_NE(bytes.find(c.scroll), std::string::npos);
    EXPECT_EQ(terminal_.RegionScrolls(), 1);
    EXPECT_LT(bytes.size(), plain.Render(page_, video_).size());
    ExpectTerminalShowsPage();
  }
}

// Beside the box a menu stays where it is, so no whole row moves: the block is scrolled all the
// same, and the cells beside it that the scroll moved are put back.
TEST_P(FrameRendererTest, AListBesideWhatStaysScrollsTheRegionToo) {
  Use({.scrollRegion = true});
  video_.cursorHidden = true;
  const auto drawMenu = [this] {
    for (int row = 5; row <= 20; ++row) Put(3, row, std::string(1, static_cast<char>('a' + row)) + "menu", 0x70);
  };
  DrawList(page_, 0, 20);
  drawMenu();
  Frame();
  DrawList(page_, 1, 20);
  drawMenu();
  const std::string bytes = Frame();
  EXPECT_EQ(terminal_.RegionScrolls(), 1) << bytes.size() << " bytes";
  ExpectTerminalShowsPage();
}

TEST_P(FrameRendererTest, NoScrollWhereNothingMoved) {
  Use({.scrollRegion = true});
  video_.cursorHidden = true;
  DrawList(page_, 0, 7);
  Frame();
  DrawList(page_, 0, 8);  // the highlight moves over rows that stay
  const std::string bytes = Frame();
  EXPECT_EQ(bytes.find('r'), std::string::npos);
  EXPECT_EQ(terminal_.RegionScrolls(), 0);
  ExpectTerminalShowsPage();
}

// Frames as the program makes them, at random: cells changed here and there, runs of blanks,
// boxes of text whose rows move up or down by one beside what stays, the cursor shown or not;
// after each frame the terminal must show the page, on every kind of terminal.
TEST_P(FrameRendererTest, RandomFramesAreShownExactly) {
  struct Kind {
    const char* name;
    dos::RenderOptions options;
  };
  const Kind kinds[] = {
      {"xterm", {.scrollRegion = true}},
      {"no scroll region", {}},
      {"Linux console", {.utf8 = false, .linuxConsole = true, .scrollRegion = true}},
      {"24 rows", {.rows = 24, .scrollRegion = true}},
  };
  constexpr std::uint8_t kCodes[] = {' ', ' ', ' ', 0x00, 0xFF, 'a', 'Z', '7', 0xB0, 0xB1, 0xC4, 0xBA, 0x10};
  std::mt19937 random(20);
  const auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
  const auto anyCell = [&] {
    return MakeCell(kCodes[static_cast<std::size_t>(pick(0, std::size(kCodes) - 1))], static_cast<std::uint8_t>(pick(0, 255)));
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    Use(kind.options);
    for (dos::Cell& cell : page_) cell = anyCell();
    for (int frame = 0; frame < 300; ++frame) {
      const int top = pick(1, 20);
      const int bottom = pick(top + 1, 25);
      const int left = pick(1, 60);
      const int right = pick(left, 80);
      const auto at = [](int column, int row) -> std::size_t { return static_cast<std::size_t>(dos::CellIndex(column, row)); };
      switch (pick(0, 3)) {
        case 0:  // a list moves up a row in its box
          for (int row = top; row < bottom; ++row) {
            for (int column = left; column <= right; ++column) page_[at(column, row)] = page_[at(column, row + 1)];
          }
          for (int column = left; column <= right; ++column) page_[at(column, bottom)] = anyCell();
          break;
        case 1:  // or down
          for (int row = bottom; row > top; --row) {
            for (int column = left; column <= right; ++column) page_[at(column, row)] = page_[at(column, row - 1)];
          }
          for (int column = left; column <= right; ++column) page_[at(column, top)] = anyCell();
          break;
        case 2:  // a run of blanks in one colour
          for (int column = left; column <= right; ++column) page_[at(column, top)] = MakeCell(' ', static_cast<std::uint8_t>(right));
          break;
        default:  // cells here and there
          for (int n = pick(1, 40); n > 0; --n) page_[at(pick(1, 80), pick(1, 25))] = anyCell();
      }
      video_.cursorHidden = pick(0, 3) != 0;
      video_.cursorColumn = pick(1, 80);
      video_.cursorRow = pick(1, 25);
      video_.blinkOff = pick(0, 50) != 0;
      Frame();
      ExpectTerminalShowsPage();
      if (HasFailure()) return;
    }
    EXPECT_EQ(terminal_.RegionScrolls() > 0, kind.options.scrollRegion);
  }
}

TEST_P(FrameRendererTest, SwitchingBlinkRepaintsEverything) {
  page_.fill(MakeCell('*', 0x9E));
  video_.blinkOff = false;
  Frame();
  ExpectTerminalShowsPage();
  video_.blinkOff = true;
  EXPECT_TRUE(Frame().starts_with(kClear));
  ExpectTerminalShowsPage();
}

TEST_P(FrameRendererTest, InvalidateRepaintsAScrambledTerminal) {
  DrawTitle();
  Frame();
  terminal_.Feed("\x1b[5;5H\x1b[0;31;42mgarbage\x1b[25;1H");
  if (GetParam() > dos::kScreenColumns) terminal_.Feed("\x1b[9;81Hbeyond");
  renderer_.Invalidate();
  Frame();
  ExpectTerminalShowsPage();
  for (int column = dos::kScreenColumns + 1; column <= GetParam(); ++column) {
    EXPECT_EQ(terminal_.At(column, 9).glyph, U' ');
    EXPECT_EQ(terminal_.At(column, 9).pen, vt::kDefaultPen);
  }
}

TEST_P(FrameRendererTest, AsciiOnTheLinuxConsole) {
  Use({.utf8 = false, .linuxConsole = true});
  DrawTitle();
  Put(1, 1, "\xC9\xCD\xBB\x10\x82", 0x1F);
  const std::string bytes = Frame();
  for (const char byte : bytes) EXPECT_LT(static_cast<unsigned char>(byte), 0x80);
  ExpectTerminalShowsPage();
}

TEST_P(FrameRendererTest, NoticeThenTheFullScreenAgain) {
  DrawTitle();
  Frame();
  terminal_.Feed(renderer_.Notice("too small"));
  EXPECT_EQ(terminal_.At(1, 1).glyph, U't');
  EXPECT_EQ(terminal_.At(9, 1).glyph, U'l');
  EXPECT_EQ(terminal_.At(1, 12).glyph, U' ');
  EXPECT_FALSE(terminal_.CursorVisible());
  EXPECT_TRUE(Frame().starts_with(kClear));
  ExpectTerminalShowsPage();
}

TEST_P(FrameRendererTest, LeavingPutsTheCursorAtTheTextCursor) {
  DrawTitle();
  Frame();
  video_.cursorColumn = 1;
  video_.cursorRow = 3;
  EXPECT_EQ(renderer_.Leave(video_), "\x1b[0m\x1b[?25h\x1b[3H");

  Use({.rows = 24});
  Frame();
  video_.cursorColumn = 4;
  video_.cursorRow = 25;
  const std::string bytes = renderer_.Leave(video_);
  EXPECT_EQ(bytes, "\x1b[0m\x1b[?25h\x1b[24;4H\n");
  terminal_.Feed(bytes);
  EXPECT_EQ(terminal_.Scrolls(), 1);  // the terminal scrolls as the PC's screen had
  EXPECT_EQ(terminal_.CursorRow(), 24);
  EXPECT_EQ(terminal_.CursorColumn(), 4);

  renderer_.Notice("too small");
  EXPECT_EQ(renderer_.Leave(video_), "\x1b[0m\x1b[?25h\r\n");
}

INSTANTIATE_TEST_SUITE_P(Widths, FrameRendererTest, ::testing::Values(80, 100),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "Columns";
                         });

TEST(RowsShownTest, TheScreenNeeds80By24) {
  EXPECT_EQ(dos::RowsShown(80, 25), 25);
  EXPECT_EQ(dos::RowsShown(200, 60), 25);
  EXPECT_EQ(dos::RowsShown(80, 24), 24);
  EXPECT_EQ(dos::RowsShown(79, 25), 0);
  EXPECT_EQ(dos::RowsShown(120, 23), 0);
  EXPECT_EQ(dos::RowsShown(0, 0), 25);  // a terminal that does not tell
}

}  // namespace
