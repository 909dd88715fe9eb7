// The pilot cheats in a real terminal: a killed pilot is revived, and exactly one byte of one
// pilot file changes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/expected_screens.h"
#include "tests/e2e/screen_match.h"
#include "tests/e2e/tmux_session.h"
#include "tests/support/temp_dir.h"
#include "tools/pilot_file_bytes.h"

namespace {

using e2e::Screen;
using e2e::TmuxSession;
using pilots::PilotFile;

constexpr const char* kProgram = VAZIZIR_MAIN_PATH;
const std::string kGuard = "\xFF";

// The pilot list box: frame at column 12, row 4; the roster line's first column shows at
// column 15, the header one column further left, under the frame's leading space.
constexpr int kListLeft = 12;
constexpr int kListTop = 4;
constexpr int kRosterColumn = 15;
constexpr int kHeaderRow = 7;
constexpr int kFirstPilotRow = 8;
constexpr int kRosterWidth = 49;
constexpr const char* kListTitle = " ≡  Select a pilot";
constexpr const char* kHeader = " nr   name                      mission  status  failed";

// The action box: frame at column 32, row 12; title on row 13, its lines from row 15.
constexpr int kActionLeft = 32;
constexpr int kActionTop = 12;
constexpr int kActionText = 34;
constexpr int kUndeadRow = 16;

// The success box of "Your pilot is back alive" stands at column 24, row 10.
constexpr int kMessageText = 27;
constexpr int kMessageRow = 11;

constexpr e2e::Colours kListLine{30, 47};        // 0x70
constexpr e2e::Colours kPickerHighlight{97, 40};  // 0x0F
constexpr e2e::Colours kActionFrame{94, 100};     // 0x89
constexpr e2e::Colours kSuccessText{30, 102};     // 0xA0

const PilotFile kAlive{"001", "Alpha Alive", "KAM", 1, 4, 0};
const PilotFile kKilled{"042", "Kim Killed", "RCH", 3, 6, 2};
const PilotFile kMissing{"017", "Zora Missing", "EBL", 2, 0, 0};
const std::vector<PilotFile> kRoster{kAlive, kKilled, kMissing};  // in the list's order, by name

bool Coloured(const e2e::Cell& cell, e2e::Colours colours) { return cell.fg == colours.fg && cell.bg == colours.bg; }

using ScreenCheck = std::function<testing::AssertionResult(const Screen&)>;

// Polls until the check passes; on timeout its last complaint and the screen it was about.
testing::AssertionResult Eventually(const TmuxSession& session, const ScreenCheck& check) {
  testing::AssertionResult last = testing::AssertionFailure();
  Screen seen;
  const bool passed = session.WaitFor([&](const Screen& screen) {
    seen = screen;
    last = check(screen);
    return static_cast<bool>(last);
  });
  if (passed) return testing::AssertionSuccess();
  return testing::AssertionFailure() << last.message() << "\nscreen:\n" << seen.Dump();
}

ScreenCheck PilotList(const std::vector<std::string>& rows, int highlighted) {
  return [rows, highlighted](const Screen& screen) -> testing::AssertionResult {
    if (screen.At(kListLeft, kListTop).glyph != "┌") return testing::AssertionFailure() << "no list frame";
    if (screen.Text(kRosterColumn - 1, kListTop + 1, 18) != kListTitle) return testing::AssertionFailure() << "title";
    if (screen.Text(kRosterColumn - 1, kHeaderRow, 55) != kHeader) return testing::AssertionFailure() << "header";
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int row = kFirstPilotRow + static_cast<int>(i);
      const std::string shown = screen.Text(kRosterColumn, row, kRosterWidth);
      if (shown != rows[i]) return testing::AssertionFailure() << "row " << row << " shows \"" << shown << "\"";
      const e2e::Colours want = row == highlighted ? kPickerHighlight : kListLine;
      if (!Coloured(screen.At(kRosterColumn, row), want)) {
        return testing::AssertionFailure() << "row " << row << " is " << (row == highlighted ? "not " : "")
                                           << "highlighted";
      }
    }
    return testing::AssertionSuccess();
  };
}

ScreenCheck ActionBoxOnUndead(const std::string& title) {
  return [title](const Screen& screen) -> testing::AssertionResult {
    if (!Coloured(screen.At(kActionLeft, kActionTop), kActionFrame) ||
        Coloured(screen.At(kActionLeft - 1, kActionTop), kActionFrame)) {
      return testing::AssertionFailure() << "no action box frame from column " << kActionLeft;
    }
    if (screen.Text(kActionText, kActionTop + 1, static_cast<int>(title.size())) != title) {
      return testing::AssertionFailure() << "no title \"" << title << "\"";
    }
    if (screen.Text(kActionText, kUndeadRow, 13) != " Undead pilot" ||
        !Coloured(screen.At(kActionText + 1, kUndeadRow), kPickerHighlight)) {
      return testing::AssertionFailure() << "\" Undead pilot\" not highlighted";
    }
    return testing::AssertionSuccess();
  };
}

ScreenCheck RevivedMessage() {
  return [](const Screen& screen) -> testing::AssertionResult {
    constexpr std::string_view message = "Your pilot is back alive";
    if (screen.Text(kMessageText, kMessageRow, static_cast<int>(message.size())) != message ||
        !Coloured(screen.At(kMessageText, kMessageRow), kSuccessText)) {
      return testing::AssertionFailure() << "no green \"" << message << "\"";
    }
    return testing::AssertionSuccess();
  };
}

class PilotsE2eTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const PilotFile& pilot : kRoster) game.Write(pilots::PilotFileName(pilot), pilots::PilotFileBytes(pilot));
  }

  std::unique_ptr<TmuxSession> StartAtMenu() const {
    auto session =
        std::make_unique<TmuxSession>(e2e::Launch{{kProgram, kGuard, "-I"}, game.path(), {"LANG=C.UTF-8"}});
    EXPECT_TRUE(ShowsScreen(*session, e2e::MainMenuScreen(1)));
    return session;
  }

  test::TempDir game{test::TempDir::Enter::No, "pilots"};
};

TEST_F(PilotsE2eTest, UndeadPilotRevivesTheKilledPilotAndWritesOneByte) {
  const std::string alive = "001  Alpha Alive               KAM 05   -       -";
  const std::string killed = "042  Kim Killed                RCH 07   KIA     2";
  const std::string revived = "042  Kim Killed                RCH 07   -       2";
  const std::string missing = "017  Zora Missing              EBL 01   MIA     -";

  auto session = StartAtMenu();
  session->SendKeys({"Enter"});
  ASSERT_TRUE(Eventually(*session, PilotList({alive, killed, missing}, kFirstPilotRow)));
  session->SendKeys({"Down"});
  ASSERT_TRUE(Eventually(*session, PilotList({alive, killed, missing}, kFirstPilotRow + 1)));
  session->SendKeys({"Enter"});
  ASSERT_TRUE(Eventually(*session, ActionBoxOnUndead(" Cheat pilot Kim Killed")));
  session->SendKeys({"Enter"});
  ASSERT_TRUE(Eventually(*session, RevivedMessage()));
  session->SendKeys({"Enter"});
  // The list is built anew from the roster lines in memory, still on the revived pilot.
  ASSERT_TRUE(Eventually(*session, PilotList({alive, revived, missing}, kFirstPilotRow + 1)));

  for (const PilotFile& pilot : kRoster) {
    SCOPED_TRACE(pilot.name);
    std::string want = pilots::PilotFileBytes(pilot);
    if (pilot.id == kKilled.id) want[pilots::kStatusAt] = '\x01';
    const std::string got = game.Read(pilots::PilotFileName(pilot));
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], want[i]) << "byte " << i;
  }

  session->SendKeys({"Escape"});
  ASSERT_TRUE(ShowsScreen(*session, e2e::MainMenuScreen(1)));
  session->SendKeys({"Escape"});
  const auto exit = session->WaitForExit();
  ASSERT_TRUE(exit) << session->Capture().Dump();
  EXPECT_EQ(exit->code, 0);
  // The identifier of the pilot the picker was left on, then the defaults of a first run.
  const std::string settings = "\x03" + kKilled.id + "\x01*" + std::string(7, '\0') + "\x01" + std::string(1, '\0');
  EXPECT_EQ(game.Read("VAZIZIR.DAT"), settings);
}

}  // namespace
