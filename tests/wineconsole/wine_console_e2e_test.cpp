// The Windows program in Wine's console, which draws it onto a tmux pane: the console backend
// end to end, from the first frame through the keys to the ways out, compared with the screens
// the terminal backend must show.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/proc_stat.h"
#include "support/scratch_dir.h"
#include "tests/e2e/expected_screens.h"
#include "tests/e2e/names.h"
#include "tests/e2e/run_end.h"
#include "tests/e2e/screen_checks.h"
#include "tests/e2e/screen_match.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// The keys as an xterm types them: Wine's console knows Home and End only as xterm's sequences,
// not as the VT220 ones tmux sends for them.
constexpr std::string_view kEnd = "\x1b[F";
constexpr std::string_view kNotice = "vazizir needs a window of at least 80 x 24";
// A cold Wine prefix starts its services before the program's first frame.
constexpr auto kFirstFrame = 60s;
// The exit code of a run ended by Ctrl-C, Windows' STATUS_CONTROL_C_EXIT, as Wine hands a
// Windows exit code to Linux: its low byte.
constexpr int kEndedByCtrlC = 0xC000013A & 0xFF;
// What vazizir-classic-console tells of the buffer, in the game's directory.
constexpr const char* kBufferReport = "buffer.txt";

std::vector<std::string> WineEnvironment() {
  std::vector<std::string> env{"WINEPREFIX=" VAZIZIR_WINE_PREFIX, "WINEDEBUG=-all", "LANG=C.UTF-8"};
  for (const char* name : {"PATH", "HOME"}) {
    if (const char* value = std::getenv(name); value != nullptr) env.push_back(std::string(name) + "=" + value);
  }
  return env;
}

// Wine's console writes its default colours, grey on black, as the terminal's default ones, and
// takes one for the other when it sends only what changed: the PC colours they stand for.
Screen InPcColours(Screen screen) {
  const Colours grey = ColoursOf(attr::kGrey);
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      Cell& cell = screen.At(column, row);
      if (cell.fg == kDefaultColours.fg) cell.fg = grey.fg;
      if (cell.bg == kDefaultColours.bg) cell.bg = grey.bg;
    }
  }
  return screen;
}

// The Linux process in the pane that runs this Windows program: Wine shows each as its Windows
// command line.
int WineProcess(const TmuxSession& session, std::string_view program) {
  const int leader = std::stoi(session.Format("#{pane_pid}"));
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string command;
    std::getline(std::ifstream(entry.path() / "cmdline"), command, '\0');
    const int pid = std::stoi(name);
    const std::optional<support::ProcStat> stat = support::ReadProcStat(pid);
    if (command.ends_with(program) && stat && stat->session == leader) return pid;
  }
  ADD_FAILURE() << "no " << program << " in the pane";
  return 0;
}

// Ctrl-C as Windows brings it: Wine turns the signal into the console's control event, on a
// thread of its own, as Windows does. Sent to the program alone: the pane's interrupt key would
// signal every process of the pane, Wine's console and the wrapper's shell too.
void TypeCtrlC(const TmuxSession& session) {
  const int pid = WineProcess(session, "vazizir-main.exe");
  ASSERT_NE(pid, 0);
  ASSERT_EQ(::kill(pid, SIGINT), 0);
}

class WineConsoleE2eTest : public testing::Test {
 protected:
  // A game's directory, so that the companion adds no line of a missing game below the farewell.
  WineConsoleE2eTest() { game.Write("QX.EXE", "MZ"); }

  // The companion, as the user starts it, with the version check skipped.
  void Start(std::vector<std::string> argv = {}) {
    for (const char* arg : {VAZIZIR_WINE64_PATH, VAZIZIR_WINDOWS_COMPANION_PATH, "-I"}) argv.emplace_back(arg);
    session.emplace(Launch{argv, game.path(), WineEnvironment()});
  }
  // In a buffer of 9001 lines with a history above its window, as the classic console has it.
  // Until the program has made the buffer its window's size.
  void StartInTheClassicConsole() {
    session.emplace(Launch{{VAZIZIR_WINE64_PATH, VAZIZIR_CLASSIC_CONSOLE_PATH, kBufferReport, "-I"}, game.path(),
                           WineEnvironment()});
    ASSERT_TRUE(ShowsScreen(*session, MainMenuScreen(1), kFirstFrame));
    // Polled alongside the screen: the helper tells of the change as soon as it sees it.
    ASSERT_TRUE(session->WaitFor([&](const Screen&) { return BufferReport().during.starts_with("during "); }))
        << "the buffer stayed as found:\n" << game.Read(kBufferReport);
  }
  struct Buffer {
    std::string found, during, left, cursor;
    std::vector<std::string> history;
  };
  Buffer BufferReport() const {
    std::istringstream report(game.Read(kBufferReport));
    Buffer buffer;
    for (std::string* line : {&buffer.found, &buffer.during, &buffer.left, &buffer.cursor}) std::getline(report, *line);
    for (std::string line; std::getline(report, line);) buffer.history.push_back(line);
    return buffer;
  }
  void StartAtMenu() {
    Start();
    ASSERT_TRUE(ShowsScreen(*session, MainMenuScreen(1), kFirstFrame));
  }

  support::ScratchDir game{support::ScratchDir::Enter::No, "wine-game"};
  std::optional<TmuxSession> session;
};

TEST_F(WineConsoleE2eTest, KeysMoveTheHighlight) {
  struct Step {
    const char* what;
    std::string_view bytes;
    int line;
  };
  const Step steps[] = {
      {"Down Down, in one write; the second skips the rule", "\x1b[B\x1b[B", 4},
      {"Up, back over the rule", "\x1b[A", 2},
      {"End", kEnd, 7},
      {"Home, the application cursor form", "\x1bOH", 1},
  };
  ASSERT_NO_FATAL_FAILURE(StartAtMenu());
  for (const Step& step : steps) {
    session->SendBytes(step.bytes);
    EXPECT_TRUE(ShowsScreen(*session, MainMenuScreen(step.line))) << "after " << step.what;
  }
}

TEST_F(WineConsoleE2eTest, EscEndsTheRunWithTheFarewellAndTheTerminalAsFound) {
  ASSERT_NO_FATAL_FAILURE(StartAtMenu());
  session->SendBytes(kEnd);
  ASSERT_TRUE(ShowsScreen(*session, MainMenuScreen(7)));
  session->SendKeys({"Escape"});
  std::optional<Exit> exit;
  ASSERT_TRUE(EndsWith(*session, 0, exit));

  // Polled: Wine's console is a process of its own, which may still be writing when the
  // program has ended.
  EXPECT_TRUE(Eventually(*session, [](const Screen& screen) { return SameCells(InPcColours(screen), FarewellScreen()); }));
  EXPECT_TRUE(LeftAfterFarewell(*session, *exit));
  ASSERT_TRUE(game.Exists("VAZIZIR.DAT")) << "the settings are written at the end";
}

TEST_F(WineConsoleE2eTest, EnterOpensTheAboutBoxAndClosesIt) {
  ASSERT_NO_FATAL_FAILURE(StartAtMenu());
  session->SendBytes(kEnd);
  ASSERT_TRUE(ShowsScreen(*session, MainMenuScreen(7)));
  session->SendKeys({"Enter"});
  ASSERT_TRUE(session->WaitForText("Copyright 1996, the author")) << session->Capture().Dump();
  session->SendKeys({"Enter"});
  EXPECT_TRUE(ShowsScreen(*session, MainMenuScreen(7)));
}

// A fatal error's report stands on a line of its own below the picture, in the console's own
// colours, and the shell goes on below it: here the hand-off file of " Play KYR" cannot be
// written. Wine's console in a terminal has the companion alone on it, as the console of a
// double click has, so the report waits for a key first.
TEST_F(WineConsoleE2eTest, TheFatalReportStandsOnALineOfItsOwnBelowThePicture) {
  game.Write("VAZIZIR0.BAT", "old");
  game.MakeReadOnly("VAZIZIR0.BAT");
  ASSERT_NO_FATAL_FAILURE(StartAtMenu());
  session->SendBytes("\x1b[B\x1b[B");
  ASSERT_TRUE(ShowsScreen(*session, MainMenuScreen(4)));
  session->SendKeys({"Enter"});
  // The keys typed before the prompt shows are dropped, so the key goes once it is there.
  ASSERT_TRUE(session->WaitForText("Press any key to close this window.")) << session->Capture().Dump();
  EXPECT_FALSE(session->WaitForExit(200ms)) << "the report did not wait:\n" << session->Capture().Dump();
  session->SendBytes(" ");
  std::optional<Exit> exit;
  ASSERT_TRUE(EndsWith(*session, 5, exit));
  EXPECT_TRUE(
      LeftBelowThePicture(*session, *exit, MainMenuScreen(4), {"Runtime error 5: access denied (VAZIZIR0.BAT)"}));
  EXPECT_EQ(game.Read("VAZIZIR0.BAT"), "old");
}

// The companion's lines reach the console as its Unicode characters: the line after a run where
// no game is names the folder as it is called, though code page 437 has no character of its name.
TEST_F(WineConsoleE2eTest, TheCompanionsLinesNameAFolderAsItIsCalled) {
  const std::string folder = "\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9";  // Дмитрий
  game.MakeDir(folder);
  session.emplace(Launch{{VAZIZIR_WINE64_PATH, VAZIZIR_WINDOWS_COMPANION_PATH, "-I"}, game.Path(folder), WineEnvironment()});
  ASSERT_TRUE(ShowsScreen(*session, MainMenuScreen(1), kFirstFrame));
  session->SendKeys({"Escape"});
  // The line is broken between words only, and the path with the folder is one. Like every line
  // of the companion's on a console of its own, it waits for a key.
  EXPECT_TRUE(session->WaitForText("\\" + folder + ";")) << session->Capture().Dump();
  ASSERT_TRUE(session->WaitForText("Press any key to close this window.")) << session->Capture().Dump();
  session->SendBytes(" ");
  std::optional<Exit> exit;
  ASSERT_TRUE(EndsWith(*session, 0, exit));
}

TEST_F(WineConsoleE2eTest, CtrlCEndsTheRunWithTheShellOnALineBelowThePicture) {
  ASSERT_NO_FATAL_FAILURE(StartAtMenu());
  ASSERT_NO_FATAL_FAILURE(TypeCtrlC(*session));
  std::optional<Exit> exit;
  // Windows' own code, from the main thread: a handler that let the system end the run would
  // leave another, and only once its grace has passed.
  ASSERT_TRUE(EndsWith(*session, kEndedByCtrlC, exit));
  EXPECT_TRUE(LeftBelowThePicture(*session, *exit, MainMenuScreen(1), {}));
}

// While the program runs, the buffer is the window's size, so that the classic console reports
// every resize of its window; every end gives it back as found, with the history above the
// window, the picture where the window shows it and the cursor on it or below it. Wine's console
// puts the pane's cursor on its last row whenever the window is not at the buffer's top, so the
// cursor is read from the console itself; and it redraws a window that has moved in colours of
// its own choosing, so the picture is compared on the pane only where the window stays.
TEST_F(WineConsoleE2eTest, TheClassicConsolesBufferIsGivenBackWithItsHistoryAtEveryEnd) {
  struct End {
    const char* what;
    void (*make)(const TmuxSession& session);
    int code;
    const char* window;  // the buffer's size and the window's first row as the run leaves them
    const char* cursor;
    bool farewell;  // shown on the pane
  };
  // Wine's console is 80 x 25; the history's 40 lines have moved its window down to rows 16-40.
  const End ends[] = {
      // On the farewell's row 22.
      {"Esc, to the farewell", [](const TmuxSession& s) { s.SendKeys({"Escape"}); }, 0, "left 80 9001 16", "cursor 0 37",
       true},
      // On the line below the picture, which has moved the window down by one.
      {"Ctrl-C", TypeCtrlC, kEndedByCtrlC, "left 80 9001 17", "cursor 0 41", false},
  };
  for (const End& end : ends) {
    SCOPED_TRACE(end.what);
    ASSERT_NO_FATAL_FAILURE(StartInTheClassicConsole());
    end.make(*session);
    std::optional<Exit> exit;
    ASSERT_TRUE(EndsWith(*session, end.code, exit));
    if (end.farewell) {
      EXPECT_TRUE(Eventually(*session, [](const Screen& screen) { return SameCells(InPcColours(screen), FarewellScreen()); }));
    }
    const Buffer buffer = BufferReport();
    EXPECT_EQ(buffer.found, "found 80 9001 16");
    EXPECT_EQ(buffer.during, "during 80 25 0");
    EXPECT_EQ(buffer.left, end.window);
    EXPECT_EQ(buffer.cursor, end.cursor);
    ASSERT_EQ(buffer.history.size(), 16u);
    for (int row = 0; row < 16; ++row) EXPECT_EQ(buffer.history[static_cast<std::size_t>(row)], "history line " + std::to_string(row));
  }
}

// A program ended by force gives nothing back: the companion puts the buffer's size back, though
// not the history above the window, which only the program held.
TEST_F(WineConsoleE2eTest, AfterAProgramKilledTheCompanionGivesTheBuffersSizeBack) {
  ASSERT_NO_FATAL_FAILURE(StartInTheClassicConsole());
  const int pid = WineProcess(*session, "vazizir-main.exe");
  ASSERT_NE(pid, 0);
  ASSERT_EQ(::kill(pid, SIGKILL), 0);
  ASSERT_TRUE(session->WaitForExit()) << session->Capture().Dump();
  EXPECT_TRUE(BufferReport().left.starts_with("left 80 9001 ")) << game.Read(kBufferReport);
}

// The end of the usage, which the program never comes into, waits for a key as well, which ends
// the run.
TEST_F(WineConsoleE2eTest, TheUsageWaitsForAKeyOnAConsoleOfItsOwn) {
  session.emplace(Launch{{VAZIZIR_WINE64_PATH, VAZIZIR_WINDOWS_COMPANION_PATH, "--help"}, game.path(), WineEnvironment()});
  ASSERT_TRUE(session->WaitForText("Press any key to close this window.", kFirstFrame)) << session->Capture().Dump();
  EXPECT_FALSE(session->WaitForExit(200ms)) << "the usage did not wait:\n" << session->Capture().Dump();
  session->SendBytes(" ");
  std::optional<Exit> exit;
  EXPECT_TRUE(EndsWith(*session, 0, exit));
}

// Wine's console takes its size from the terminal once, at its start, and follows no resize
// after: a console too small from the start is what can be shown here. Nor can the run be ended
// from there: Wine leaves Ctrl-C to the terminal, whose interrupt would end the pane's shell too.
TEST_F(WineConsoleE2eTest, AConsoleTooSmallShowsTheNoticeAndDropsTheKeys) {
  Start({"/bin/sh", "-c", "stty cols 60 rows 20; exec \"$@\"", "-"});
  ASSERT_TRUE(session->WaitForText(kNotice, kFirstFrame)) << session->Capture().Dump();
  session->SendKeys({"Escape"});
  EXPECT_FALSE(session->WaitForExit(500ms)) << "Esc behind the notice ended the run:\n" << session->Capture().Dump();
  // Polled, not captured once: Wine's console may be part way through redrawing the pane.
  EXPECT_TRUE(session->WaitForText(kNotice)) << session->Capture().Dump();
  EXPECT_FALSE(game.Exists("VAZIZIR.DAT"));
}

}  // namespace
}  // namespace e2e
