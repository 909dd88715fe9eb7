// The pilot cheats in a real terminal: a killed pilot is revived, and exactly one byte of one
// pilot file changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/attributes.h"
#include "support/launch_marker.h"
#include "support/pilot_file.h"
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

using support::PilotFile;

constexpr const char* kProgram = VAZIZIR_MAIN_PATH;

// The pilot list box: frame at column 12, row 4; the roster line's first column shows at
// column 15, the header one column further left, under the frame's leading space.
constexpr ListBox kList{.frameLeft = 12, .frameTop = 4, .rowColumn = 15, .rowWidth = 49, .headerRow = 7,
                             .firstRow = 8, .title = " ≡  Select a pilot",
                             .header = " nr   name                      mission  status  failed"};


const PilotFile kAlive{"001", "Alpha Alive", "KAM", 1, 4, 0};
const PilotFile kKilled{"042", "Kim Killed", "RCH", 3, 6, 2};
const PilotFile kMissing{"017", "Zora Missing", "EBL", 2, 0, 0};
const std::vector<PilotFile> kRoster{kAlive, kKilled, kMissing};  // in the list's order, by name

ScreenCheck PilotList(const std::vector<std::string>& rows, int highlighted) {
  return [rows, highlighted](const Screen& screen) -> testing::AssertionResult {
    if (screen.At(kList.frameLeft, kList.frameTop).glyph != "┌") return testing::AssertionFailure() << "no list frame";
    if (screen.Text(kList.rowColumn - 1, kList.frameTop + 1, 18) != kList.title) {
      return testing::AssertionFailure() << "title";
    }
    if (screen.Text(kList.rowColumn - 1, kList.headerRow, 55) != kList.header) {
      return testing::AssertionFailure() << "header";
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int row = kList.firstRow + static_cast<int>(i);
      const std::string shown = screen.Text(kList.rowColumn, row, kList.rowWidth);
      if (shown != rows[i]) return testing::AssertionFailure() << "row " << row << " shows \"" << shown << "\"";
      const std::uint8_t want = row == highlighted ? attr::kHighlighted : attr::kListLine;
      if (!Coloured(screen.At(kList.rowColumn, row), want)) {
        return testing::AssertionFailure() << "row " << row << " is " << (row == highlighted ? "not " : "")
                                           << "highlighted";
      }
    }
    return testing::AssertionSuccess();
  };
}

ScreenCheck ActionBoxOnUndead(const std::string& title) {
  return [title](const Screen& screen) -> testing::AssertionResult {
    // The action box: frame at column 32, row 12; title on row 13, its lines from row 15.
    constexpr int kActionLeft = 32;
    constexpr int kActionTop = 12;
    constexpr int kActionText = 34;
    constexpr int kUndeadRow = 16;
    if (!Coloured(screen.At(kActionLeft, kActionTop), attr::kActionFrame) ||
        Coloured(screen.At(kActionLeft - 1, kActionTop), attr::kActionFrame)) {
      return testing::AssertionFailure() << "no action box frame from column " << kActionLeft;
    }
    if (screen.Text(kActionText, kActionTop + 1, static_cast<int>(title.size())) != title) {
      return testing::AssertionFailure() << "no title \"" << title << "\"";
    }
    if (screen.Text(kActionText, kUndeadRow, 13) != " Undead pilot" ||
        !Coloured(screen.At(kActionText + 1, kUndeadRow), attr::kHighlighted)) {
      return testing::AssertionFailure() << "\" Undead pilot\" not highlighted";
    }
    return testing::AssertionSuccess();
  };
}

ScreenCheck RevivedMessage() {
  return [](const Screen& screen) -> testing::AssertionResult {
    // The success box of "Your pilot is back alive" stands at column 24, row 10.
    constexpr int kMessageText = 27;
    constexpr int kMessageRow = 11;
    constexpr std::string_view message = "Your pilot is back alive";
    if (screen.Text(kMessageText, kMessageRow, static_cast<int>(message.size())) != message ||
        !Coloured(screen.At(kMessageText, kMessageRow), attr::kSuccessText)) {
      return testing::AssertionFailure() << "no green \"" << message << "\"";
    }
    return testing::AssertionSuccess();
  };
}

class PilotsE2eTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const PilotFile& pilot : kRoster) support::WritePilotFile(game.path(), pilot);
  }

  std::unique_ptr<TmuxSession> StartAtMenu() const {
    auto session =
        std::make_unique<TmuxSession>(Launch{{kProgram, kMarker, "-I"}, game.path(), {"LANG=C.UTF-8"}});
    EXPECT_TRUE(ShowsScreen(*session, MainMenuScreen(1)));
    return session;
  }

  support::ScratchDir game{support::ScratchDir::Enter::No, "pilots"};
};

TEST_F(PilotsE2eTest, UndeadPilotRevivesTheKilledPilotAndWritesOneByte) {
  const std::string alive = "001  Alpha Alive               KAM 05   -       -";
  const std::string killed = "042  Kim Killed                RCH 07   KIA     2";
  const std::string revived = "042  Kim Killed                RCH 07   -       2";
  const std::string missing = "017  Zora Missing              EBL 01   MIA     -";

  auto session = StartAtMenu();
  session->SendKeys({"Enter"});
  ASSERT_TRUE(Eventually(*session, PilotList({alive, killed, missing}, kList.firstRow)));
  session->SendKeys({"Down"});
  ASSERT_TRUE(Eventually(*session, PilotList({alive, killed, missing}, kList.firstRow + 1)));
  session->SendKeys({"Enter"});
  ASSERT_TRUE(Eventually(*session, ActionBoxOnUndead(" Cheat pilot Kim Killed")));
  session->SendKeys({"Enter"});
  ASSERT_TRUE(Eventually(*session, RevivedMessage()));
  session->SendKeys({"Enter"});
  // The list is built anew from the roster lines in memory, still on the revived pilot.
  ASSERT_TRUE(Eventually(*session, PilotList({alive, revived, missing}, kList.firstRow + 1)));

  for (const PilotFile& pilot : kRoster) {
    SCOPED_TRACE(pilot.name);
    std::string want = support::PilotFileBytes(pilot);
    if (pilot.id == kKilled.id) want[support::kStatusAt] = '\x01';
    const std::string got = game.Read(support::PilotFileName(pilot));
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], want[i]) << "byte " << i;
  }

  session->SendKeys({"Escape"});
  ASSERT_TRUE(ShowsScreen(*session, MainMenuScreen(1)));
  session->SendKeys({"Escape"});
  std::optional<Exit> exit;
  ASSERT_TRUE(EndsWith(*session, 0, exit));
  // The identifier of the pilot the picker was left on, then the defaults of a first run.
  EXPECT_EQ(game.Read("VAZIZIR.DAT"), support::SettingsBytes(kKilled.id, "*", 1, false));
}

// A press of the mouse as the terminal reports it in SGR form: button, column, row (1-based).
std::string Press(int button, int column, int row) {
  return "\x1b[<" + std::to_string(button) + ";" + std::to_string(column) + ";" + std::to_string(row) + "M";
}
constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr int kWheelDown = 65;

// Raw reports through the pane, as a terminal sends them: About chosen and closed by clicks, the
// wheel down the pilot list, a pilot opened with a click, and right clicks back to the menu.
TEST_F(PilotsE2eTest, TheMouseAloneChoosesScrollsOpensAndGoesBack) {
  const std::string alive = "001  Alpha Alive               KAM 05   -       -";
  const std::string killed = "042  Kim Killed                RCH 07   KIA     2";
  const std::string missing = "017  Zora Missing              EBL 01   MIA     -";
  constexpr int kAboutRow = 11;
  constexpr int kPilotCheatsRow = 5;

  auto session = StartAtMenu();
  session->SendBytes(Press(kLeft, 10, kAboutRow));
  ASSERT_TRUE(session->WaitForText("Copyright 1996, the author")) << session->Capture().Dump();
  session->SendBytes(Press(kLeft, 40, 12));
  ASSERT_TRUE(ShowsScreen(*session, MainMenuScreen(7)));

  session->SendBytes(Press(kLeft, 10, kPilotCheatsRow));
  ASSERT_TRUE(Eventually(*session, PilotList({alive, killed, missing}, kList.firstRow)));
  session->SendBytes(Press(kWheelDown, 30, kList.firstRow));
  ASSERT_TRUE(Eventually(*session, PilotList({alive, killed, missing}, kList.firstRow + 1)));
  session->SendBytes(Press(kLeft, 30, kList.firstRow + 2));
  ASSERT_TRUE(Eventually(*session, ActionBoxOnUndead(" Cheat pilot Zora Missing")));

  session->SendBytes(Press(kRight, 1, 1));
  ASSERT_TRUE(Eventually(*session, PilotList({alive, killed, missing}, kList.firstRow + 2)));
  session->SendBytes(Press(kRight, 1, 1));
  ASSERT_TRUE(ShowsScreen(*session, MainMenuScreen(1)));
  session->SendKeys({"Escape"});
  std::optional<Exit> exit;
  ASSERT_TRUE(EndsWith(*session, 0, exit));
  // Nothing was changed by the presses.
  for (const PilotFile& pilot : kRoster) EXPECT_EQ(game.Read(support::PilotFileName(pilot)), support::PilotFileBytes(pilot));
}

}  // namespace
}  // namespace e2e
