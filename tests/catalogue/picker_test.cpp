#include "catalogue/picker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/entry_list.h"
#include "catalogue/run_state.h"
#include "catalogue/tables.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/machine.h"
#include "platform/dos/mouse.h"
#include "support/keys.h"
#include "tests/support/screen_fixture.h"

namespace catalogue {
namespace {

namespace key = support::key;
using Keys = std::vector<dos::ScriptKey>;

struct Layout {
  int x;
  int y;
  int width;
};

// The callers' geometry: the pilot list for the entry list, the mission choice for campaign
// titles, the aircraft choice for the aircraft.
Layout LayoutOf(ListKind kind) {
  switch (kind) {
    case ListKind::Pilots:
      return {12, 5, 60};
    case ListKind::Aircraft:
      return {30, 3, 33};
    default:
      return {30, 3, 28};
  }
}

// Entry 12 is empty, so the 12-item list ends on an item that no letter matches.
const char* const kPilotNames[] = {"ALPHA", "BRAVO", "charlie", "DELTA", "ECHO", "FOXTROT", "GOLF", "HOTEL",
                                   "INDIA", "JULIET", "KILO",    "",      "DOG",  "MIKE",    "NOVEMBER",
                                   "ALPINE"};

// Full-width lines as the roster has them, so that the row cut shows.
std::string PilotEntry(int i) {
  const std::string name = kPilotNames[i - 1];
  if (name.empty()) return name;
  std::string line = name + std::string(10 - name.size(), ' ') + "row " + std::to_string(i);
  return line + std::string(kEntryWidth - line.size(), '.');
}

void FillPilots(int n) {
  ResetRunState();
  for (int i = 1; i <= n; ++i) AppendEntry(PilotEntry(i));
}

std::string Item(ListKind kind, int i) {
  const auto at = static_cast<std::size_t>(i - 1);
  switch (kind) {
    case ListKind::Pilots:
      return EntryList[at + 1];
    case ListKind::Aircraft:
      return std::string(AircraftNames[at]);
    default:
      return std::string(CampaignTitles(kind)[at]);
  }
}

int Count(ListKind kind) {
  switch (kind) {
    case ListKind::Pilots:
      return EntryCount;
    case ListKind::Aircraft:
      return static_cast<int>(AircraftNames.size());
    default:
      return static_cast<int>(CampaignTitles(kind).size());
  }
}

std::string Fit(const std::string& s, int n) {
  std::string out = s.substr(0, static_cast<std::size_t>(n));
  out.resize(static_cast<std::size_t>(n), ' ');
  return out;
}

Keys Repeat(dos::ScriptKey k, int n) { return Keys(static_cast<std::size_t>(n), k); }

constexpr std::uint8_t kUp = 30;
constexpr std::uint8_t kDown = 31;
constexpr int kNotWritten = -1;

struct PickCase {
  const char* what;
  ListKind kind;
  int entries;  // for the entry list
  int start;
  Keys keys;
  int index;  // highlighted
  int first;  // shown on row 1
  int up;
  int down;
};

class PickerTest : public test::ScreenFixture {
 protected:
  // The screen as the picker must leave it over `before`: every cell it does not own is untouched.
  static dos::CellPage ExpectedScreen(const dos::CellPage& before, ListKind kind, int index, int first, int up,
                                      int down) {
    const Layout at = LayoutOf(kind);
    dos::CellPage page = before;
    auto put = [&page](int column, int row, std::uint8_t c, std::uint8_t attr) {
      page[static_cast<std::size_t>(dos::CellIndex(column, row))] = dos::MakeCell(c, attr);
    };
    const int rows = std::min(15, Count(kind));
    for (int r = 1; r <= rows; ++r) {
      const int item = first + r - 1;
      const std::string text = Fit(" " + Item(kind, item), at.width - 2);
      const std::uint8_t attr = item == index ? 0x0F : 0x70;
      for (std::size_t c = 0; c < text.size(); ++c) {
        put(at.x + 2 + static_cast<int>(c), at.y + 2 + r, static_cast<std::uint8_t>(text[c]), attr);
      }
    }
    put(at.x + at.width + 2, at.y + 3, static_cast<std::uint8_t>(up), 0x78);
    if (down != kNotWritten) put(at.x + at.width + 2, at.y + 17, static_cast<std::uint8_t>(down), 0x78);
    return page;
  }

  static std::string Differences(const dos::CellPage& expected, const dos::CellPage& shown) {
    std::ostringstream out;
    int reported = 0;
    for (int i = 0; i < dos::kScreenCells && reported < 8; ++i) {
      const auto at = static_cast<std::size_t>(i);
      if (expected[at] == shown[at]) continue;
      out << "\n  column " << i % 80 + 1 << " row " << i / 80 + 1 << ": want " << int{dos::CellChar(expected[at])}
          << "/0x" << std::hex << int{dos::CellAttr(expected[at])} << ", shown " << std::dec
          << int{dos::CellChar(shown[at])} << "/0x" << std::hex << int{dos::CellAttr(shown[at])} << std::dec;
      ++reported;
    }
    return out.str();
  }

  ui::BoxRef frame;

  // The box the callers draw the list in: the pilot list's with its header, the others' without.
  void OpenFrame(ListKind kind) {
    const Layout at = LayoutOf(kind);
    if (kind == ListKind::Pilots) {
      ASSERT_TRUE(OpenEntryListBox(frame, at.x, at.width, "Select a pilot", " nr   name", ""));
    } else {
      OpenPickBox(frame, at.x, at.y, at.width, "Select", "", kPickerPage);
    }
  }

  std::uint8_t Pick(ListKind kind, int start) {
    const Layout at = LayoutOf(kind);
    return PickList(kind, start, *frame, at.x, at.y, at.width);
  }

  // Runs the picker in its frame until the keys are used up and it keeps polling; the screen,
  // frame drawn, before it.
  dos::CellPage RunUntilIdle(ListKind kind, int start, const Keys& keys) {
    dos::ClearKeyboard();
    FillPattern();
    OpenFrame(kind);
    const dos::CellPage before = dos::TextMemory;
    console.TypeEach(keys);
    EXPECT_THROW(Pick(kind, start), dos::HeadlessStop);
    return before;
  }

  // Each case on a screen of its own: the picker must leave exactly the screen the case expects.
  void ExpectPicks(std::span<const PickCase> cases) {
    for (const PickCase& c : cases) {
      SCOPED_TRACE(c.what);
      if (c.kind == ListKind::Pilots) FillPilots(c.entries);
      const dos::CellPage before = RunUntilIdle(c.kind, c.start, c.keys);
      const dos::CellPage expected = ExpectedScreen(before, c.kind, c.index, c.first, c.up, c.down);
      EXPECT_TRUE(console.shown == expected) << Differences(expected, console.shown);
    }
  }
};

TEST_F(PickerTest, KeysMoveTheHighlightAndScrollTheWindow) {
  const PickCase cases[] = {
      // 12 entries: everything fits, the down-arrow cell is never written.
      {"start 0 highlights the first", ListKind::Pilots, 12, 0, {}, 1, 1, ' ', kNotWritten},
      {"Up on the first", ListKind::Pilots, 12, 1, {key::Up}, 1, 1, ' ', kNotWritten},
      {"Down on the last", ListKind::Pilots, 12, 12, {key::Down}, 12, 1, ' ', kNotWritten},
      {"Down Down Up", ListKind::Pilots, 12, 1, {key::Down, key::Down, key::Up}, 2, 1, ' ', kNotWritten},
      {"Space, Right and Left do nothing", ListKind::Pilots, 12, 5, {key::Space, key::Right, key::Left}, 5, 1, ' ',
       kNotWritten},
      {"PgUp from 5 goes to 1", ListKind::Pilots, 12, 5, {key::PgUp}, 1, 1, ' ', kNotWritten},
      {"PgDn on a short list stops on the last", ListKind::Pilots, 12, 2, {key::PgDn}, 12, 1, ' ', kNotWritten},
      {"End", ListKind::Pilots, 12, 3, {key::End}, 12, 1, ' ', kNotWritten},
      {"End then Home", ListKind::Pilots, 12, 3, {key::End, key::Home}, 1, 1, ' ', kNotWritten},
      // 16 entries: one row more than a page.
      {"End shows 2 to 16", ListKind::Pilots, 16, 1, {key::End}, 16, 2, kUp, ' '},
      {"back on 1 the arrows swap", ListKind::Pilots, 16, 1, {key::End, key::Home}, 1, 1, ' ', kDown},
      {"15 times Down scrolls by one row", ListKind::Pilots, 16, 1, Repeat(key::Down, 15), 16, 2, kUp, ' '},
      {"start 16 is shown on the bottom row", ListKind::Pilots, 16, 16, {}, 16, 2, kUp, ' '},
      {"Up from the top row of a scrolled window", ListKind::Pilots, 16, 16, Repeat(key::Up, 15), 1, 1, ' ', kDown},
      // K campaign, 35 titles.
      {"start 200 shows 21 to 35", ListKind::CampaignK, 0, 200, {}, 35, 21, kUp, ' '},
      {"start 0 on the campaign list", ListKind::CampaignK, 0, 0, {}, 1, 1, ' ', kDown},
      {"15 times Up from 35", ListKind::CampaignK, 0, 35, Repeat(key::Up, 15), 20, 20, kUp, kDown},
      // Default campaign, 50 titles.
      {"PgDn from 1 shows 2 to 16", ListKind::CampaignDefault, 0, 1, {key::PgDn}, 16, 2, kUp, kDown},
      {"a second PgDn scrolls a whole page", ListKind::CampaignDefault, 0, 1, {key::PgDn, key::PgDn}, 31, 17, kUp,
       kDown},
      {"PgDn from 45 goes to 50", ListKind::CampaignDefault, 0, 45, {key::PgDn}, 50, 36, kUp, ' '},
      {"PgUp from 50", ListKind::CampaignDefault, 0, 50, {key::PgUp}, 35, 35, kUp, kDown},
      {"PgUp from 5 goes to 1", ListKind::CampaignDefault, 0, 5, {key::PgUp}, 1, 1, ' ', kDown},
      {"Home from 20", ListKind::CampaignDefault, 0, 20, {key::Home}, 1, 1, ' ', kDown},
      {"End from 1", ListKind::CampaignDefault, 0, 1, {key::End}, 50, 36, kUp, ' '},
  };
  ExpectPicks(cases);
}

TEST_F(PickerTest, TypeAheadJumpsToTheNextItemBeginningWithTheKey) {
  const PickCase cases[] = {
      {"a letter finds the next item", ListKind::Pilots, 12, 1, {key::Char('D')}, 4, 1, ' ', kNotWritten},
      {"lower-case key and lower-case item", ListKind::Pilots, 12, 1, {key::Char('c')}, 3, 1, ' ', kNotWritten},
      {"the search wraps past the empty last item", ListKind::Pilots, 12, 5, {key::Char('D')}, 4, 1, ' ', kNotWritten},
      {"only the highlighted item matches", ListKind::Pilots, 12, 4, {key::Char('D')}, 4, 1, ' ', kNotWritten},
      {"no item matches", ListKind::Pilots, 12, 7, {key::Char('Z')}, 7, 1, ' ', kNotWritten},
      {"the next match, not the first", ListKind::Pilots, 16, 4, {key::Char('D')}, 13, 1, ' ', kDown},
      {"a match on the last item scrolls", ListKind::Pilots, 16, 1, {key::Char('A')}, 16, 2, kUp, ' '},
      {"from the last item round to the first", ListKind::Pilots, 16, 16, {key::Char('a')}, 1, 1, ' ', kDown},
      // Titles 1 to 9 begin with a space, so a digit finds only two-digit numbers.
      {"1 from title 3 goes to title 10", ListKind::CampaignK, 0, 3, {key::Char('1')}, 10, 1, ' ', kDown},
      {"1 ten times reaches 19", ListKind::CampaignK, 0, 3, Repeat(key::Char('1'), 10), 19, 5, kUp, kDown},
      {"1 eleven times is back on 10", ListKind::CampaignK, 0, 3, Repeat(key::Char('1'), 11), 10, 5, kUp, kDown},
      {"no title begins with 4", ListKind::CampaignK, 0, 3, {key::Char('4')}, 3, 1, ' ', kDown},
      {"3 from 35 wraps to 30", ListKind::CampaignK, 0, 35, {key::Char('3')}, 30, 21, kUp, ' '},
      {"1 from 10 goes to 11", ListKind::CampaignDefault, 0, 10, {key::Char('1')}, 11, 1, ' ', kDown},
      {"5 from 3 goes to 50", ListKind::CampaignDefault, 0, 3, {key::Char('5')}, 50, 36, kUp, ' '},
      // Aircraft: 39 is the F-22, 40 the F-117A, 25 the first F.
      {"F from the F-22 row", ListKind::Aircraft, 0, 39, {key::Char('F')}, 40, 26, kUp, kDown},
      {"f acts as F", ListKind::Aircraft, 0, 39, {key::Char('f')}, 40, 26, kUp, kDown},
      {"F from the last F wraps to the first F", ListKind::Aircraft, 0, 40, {key::Char('F')}, 25, 25, kUp, kDown},
      {"A from the last row wraps to row 1", ListKind::Aircraft, 0, 82, {key::Char('A')}, 1, 1, ' ', kDown},
      {"Y only on the highlighted row", ListKind::Aircraft, 0, 82, {key::Char('Y')}, 82, 68, kUp, ' '},
      {"no aircraft begins with Z", ListKind::Aircraft, 0, 50, {key::Char('z')}, 50, 36, kUp, kDown},
  };
  ExpectPicks(cases);
}

// Presses at the picker's own places: row r of the list (column x + 3), its arrows, and a cell of
// its own choosing.
dos::ScriptKey ClickRow(ListKind kind, int r, dos::MouseButton button = dos::MouseButton::kLeft) {
  const Layout at = LayoutOf(kind);
  return key::Mouse(button, at.x + 3, at.y + 2 + r);
}
dos::ScriptKey ClickArrow(ListKind kind, int r) {
  const Layout at = LayoutOf(kind);
  return key::Mouse(dos::MouseButton::kLeft, at.x + at.width + 2, at.y + 2 + r);
}
const dos::ScriptKey kWheelUp = key::Mouse(dos::MouseButton::kWheelUp, 40, 10);
const dos::ScriptKey kWheelDown = key::Mouse(dos::MouseButton::kWheelDown, 40, 10);

TEST_F(PickerTest, TheWheelAndTheArrowsMoveAsTheKeysDoAndOtherPlacesDoNothing) {
  constexpr auto kK = ListKind::CampaignK;
  const PickCase cases[] = {
      {"the wheel moves the highlight", ListKind::Pilots, 12, 1, {kWheelDown, kWheelDown}, 3, 1, ' ', kNotWritten},
      {"past the last row it scrolls by one", ListKind::Pilots, 16, 1, Repeat(kWheelDown, 15), 16, 2, kUp, ' '},
      {"up from the top row it scrolls back", ListKind::Pilots, 16, 16, Repeat(kWheelUp, 15), 1, 1, ' ', kDown},
      {"up on the first", ListKind::Pilots, 12, 1, {kWheelUp}, 1, 1, ' ', kNotWritten},
      {"the down arrow", kK, 0, 15, {ClickArrow(kK, 15)}, 16, 2, kUp, kDown},
      {"the up arrow", kK, 0, 35, {ClickArrow(kK, 1)}, 34, 21, kUp, ' '},
      {"the up arrow's cell with no arrow", kK, 0, 1, {ClickArrow(kK, 1)}, 1, 1, ' ', kDown},
      {"the down arrow's cell with no arrow", kK, 0, 35, {ClickArrow(kK, 15)}, 35, 21, kUp, ' '},
      {"the arrows' column on another row", kK, 0, 5, {ClickArrow(kK, 7)}, 5, 1, ' ', kDown},
      {"the header", ListKind::Pilots, 12, 5, {ClickRow(ListKind::Pilots, 0)}, 5, 1, ' ', kNotWritten},
      {"the title", ListKind::Pilots, 12, 5, {key::Mouse(dos::MouseButton::kLeft, 30, 5)}, 5, 1, ' ', kNotWritten},
      {"below the last entry of a short list", ListKind::Pilots, 12, 5, {ClickRow(ListKind::Pilots, 13)}, 5, 1, ' ',
       kNotWritten},
      {"the frame's side", kK, 0, 5, {key::Mouse(dos::MouseButton::kLeft, 30, 8)}, 5, 1, ' ', kDown},
      {"the middle button on a row", kK, 0, 5, {ClickRow(kK, 3, dos::MouseButton::kMiddle)}, 5, 1, ' ', kDown},
      // The help goes as it came, and the key that closes it moves nothing.
      {"F1 and a key", kK, 0, 5, {key::F1, key::Down}, 5, 1, ' ', kDown},
      {"F1 and a click on a row", kK, 0, 5, {key::F1, ClickRow(kK, 3)}, 5, 1, ' ', kDown},
  };
  ExpectPicks(cases);
}

TEST_F(PickerTest, F1ShowsTheKeysOfAList) {
  FillPilots(12);
  RunUntilIdle(ListKind::Pilots, 1, {key::F1});
  std::string shown;
  for (int row = 1; row <= dos::kScreenRows; ++row) shown += console.ShownRow(row) + "\n";
  EXPECT_NE(shown.find("Keys of this list"), std::string::npos) << shown;
  EXPECT_NE(shown.find("PgUp, PgDn"), std::string::npos) << shown;
}

struct LeaveCase {
  const char* what;
  ListKind kind;
  int start;
  Keys keys;
  int result;
  int picked;
};

TEST_F(PickerTest, EnterReturnsTheIndexEscReturns255AndBothLeavePickedEntry) {
  const LeaveCase cases[] = {
      {"Enter", ListKind::Pilots, 3, {key::Down, key::Enter}, 4, 4},
      {"Esc", ListKind::Pilots, 3, {key::Down, key::Esc}, 255, 4},
      {"Enter on a start beyond the count", ListKind::CampaignK, 200, {key::Enter}, 35, 35},
      {"Esc on start 0", ListKind::CampaignDefault, 0, {key::Esc}, 255, 1},
      {"Enter after type-ahead", ListKind::Aircraft, 39, {key::Char('F'), key::Enter}, 40, 40},
      {"a click on a row chooses its entry", ListKind::Pilots, 3, {ClickRow(ListKind::Pilots, 6)}, 6, 6},
      {"at the row's last column", ListKind::Pilots, 3,
       {key::Mouse(dos::MouseButton::kLeft, 12 + 61, 5 + 2 + 2)}, 2, 2},
      {"a click on a row of a scrolled list", ListKind::CampaignDefault, 50, {ClickRow(ListKind::CampaignDefault, 1)},
       36, 36},
      {"a click after the wheel scrolled", ListKind::Pilots, 15, {kWheelDown, ClickRow(ListKind::Pilots, 15)}, 16, 16},
      {"a right click on a row is Esc", ListKind::Pilots, 3,
       {key::Down, ClickRow(ListKind::Pilots, 9, dos::MouseButton::kRight)}, 255, 4},
      {"a click beside the list is Esc", ListKind::Aircraft, 39, {key::Mouse(dos::MouseButton::kLeft, 10, 10)}, 255,
       39},
      {"a click on its shadow too", ListKind::CampaignK, 7, {key::Mouse(dos::MouseButton::kLeft, 29, 10)}, 255, 7},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    FillPilots(16);
    CurrentEntry = 7;
    PickedEntry = 99;
    dos::ClearKeyboard();
    OpenFrame(c.kind);
    console.TypeEach(c.keys);
    EXPECT_EQ(Pick(c.kind, c.start), c.result);
    EXPECT_EQ(PickedEntry, c.picked);
    EXPECT_EQ(CurrentEntry, 7);
    EXPECT_EQ(EntryCount, 16);
  }
}

}  // namespace
}  // namespace catalogue
