// The terminal as the user meets it, with the real program in a real terminal emulator: keys
// typed before it has drawn anything, a fatal error's report, keys typed behind the size notice,
// Alt keys, a terminal that cannot show the screen, signals that the shell has told it to
// ignore, and the terminal of a program killed under the companion.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/host_probe.h"
#include "support/pilot_file.h"
#include "support/scratch_dir.h"
#include "support/settings_file.h"
#include "tests/e2e/expected_screens.h"
#include "tests/e2e/names.h"
#include "tests/e2e/pane_tty.h"
#include "tests/e2e/run_end.h"
#include "tests/e2e/screen_match.h"
#include "tests/e2e/terminal_state.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;
using support::ScratchDir;

constexpr const char* kProgram = VAZIZIR_MAIN_PATH;
constexpr const char* kCompanion = VAZIZIR_COMPANION_PATH;
constexpr std::string_view kAbout = "Copyright 1996, the author";
// Long enough for the keys of a test to be typed in it, short enough not to slow the test.
constexpr const char* kPause = "sleep 1";

std::vector<std::string> Environment(std::vector<std::string> more = {}) {
  const char* path = std::getenv("PATH");
  more.push_back(std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin"));
  more.emplace_back("LANG=C.UTF-8");
  return more;
}

// The program started by a shell that first runs `prelude`; "$0" in it names `file`.
Launch UnderShell(const ScratchDir& dir, const std::string& prelude, const std::string& file = "-") {
  return {{"/bin/sh", "-c", prelude + " \"$@\"", file, kProgram, kMarker, "-I"}, dir.path(), Environment()};
}

bool StillRunning(const TmuxSession& session) { return !session.WaitForExit(300ms); }

class TerminalE2eTest : public testing::Test {
 protected:
  ScratchDir game{ScratchDir::Enter::No, "terminal"};
};

// Keys typed while the shell still has the terminal, in its own modes, wait in the terminal for
// the program: taking the terminal must not throw them away.
TEST_F(TerminalE2eTest, KeysTypedBeforeTheFirstFrameAreKept) {
  struct Case {
    const char* what;
    Launch launch;
    bool handOff;  // Down Down Enter on " Play KYR" first, and the keys while the game runs
  };
  const Case cases[] = {
      {"a start that takes its time", UnderShell(game, std::string(kPause) + "; exec"), false},
      {"the restart after a hand-off",
       {{kCompanion, "-I"}, game.path(), Environment({std::string("VAZIZIR_GAME=") + kPause})},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TmuxSession session(c.launch);
    if (c.handOff) {
      ASSERT_TRUE(ShowsScreen(session, MainMenuScreen(1)));
      session.SendKeys({"Down", "Down"});
      ASSERT_TRUE(ShowsScreen(session, MainMenuScreen(4)));
      session.SendKeys({"Enter"});
      // The program has gone, leaving the empty screen of a hand-off; the game runs. Not before:
      // keys typed in the pause before the end would be the program's own, and go with it.
      ASSERT_TRUE(session.WaitFor([](const Screen& screen) {
        for (int row = 1; row <= Screen::kRows; ++row) {
          if (screen.Row(row) != std::string(Screen::kColumns, ' ')) return false;
        }
        return true;
      }));
    }
    session.SendKeys({"End", "Enter"});
    EXPECT_TRUE(session.WaitForText(kAbout)) << session.Capture().Dump();
  }
}

// A key already waiting when the resumed main menu first polls is taken by that poll, and an Esc
// is lost there, so the About box that the run resumes to opens and stays.
// An Esc typed before the program reads the terminal must be the Esc key by then: it is read and
// decoded while the title screen's pause runs, not left to wait out its escape delay after the
// poll. The program starts only once the Esc waits in the terminal (echoed there by the shell's
// modes), and its escape delay is short beside the pause, so that it has passed however slowly
// a loaded machine runs the program; any delay but 0 leaves an Esc read at the poll pending.
TEST_F(TerminalE2eTest, AnEscTypedBeforeTheMenuIsTakenByTheResumePoll) {
  game.Write("VAZIZIR.DAT", support::SettingsBytes("---", "*", 7, true));
  const ScratchDir control(ScratchDir::Enter::No, "gate");
  ASSERT_TRUE(support::MakeFifo(control.Path("gate")));
  Launch launch = UnderShell(game, ": < \"$0\"; exec", control.Path("gate"));
  launch.env.emplace_back("ESCDELAY=1");
  TmuxSession session(launch);
  session.SendKeys({"Escape"});
  ASSERT_TRUE(session.WaitForText("^["));
  control.Write("gate", "");
  ASSERT_TRUE(session.WaitForText(kAbout)) << session.Capture().Dump();
  // The Esc that closes the About box is this one. Had the first closed it, this one would end
  // the run at the main menu, and no key after it could move the highlight there.
  session.SendKeys({"Escape"});
  ASSERT_TRUE(ShowsScreen(session, MainMenuScreen(7)));
  session.SendKeys({"Up"});
  EXPECT_TRUE(ShowsScreen(session, MainMenuScreen(6)));
}

// An end that no screen of the program's closes leaves the shell a line of its own below the
// picture, not the middle of it where the cursor was: a fatal error, with its report on that
// line in the default colours, and an ending signal.
TEST_F(TerminalE2eTest, AnEndWithoutAScreenOfItsOwnLeavesTheShellBelowThePicture) {
  struct Case {
    const char* what;
    int signal;  // 0: " Play KYR" chosen, where the hand-off file cannot be written
    int code;
    int line;  // the main menu's highlight in the last picture
    std::vector<std::string> report;
  };
  const Case cases[] = {
      {"a fatal error", 0, 5, 4, {"Runtime error 5: access denied (VAZIZIR0.BAT)"}},
      {"SIGTERM", SIGTERM, 128 + SIGTERM, 1, {}},
      {"SIGINT", SIGINT, 128 + SIGINT, 1, {}},
  };
  game.Write("VAZIZIR0.BAT", "old");
  game.MakeReadOnly("VAZIZIR0.BAT");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TmuxSession session(Launch{{kProgram, kMarker, "-I"}, game.path(), Environment()});
    ASSERT_TRUE(ShowsScreen(session, MainMenuScreen(1)));
    if (c.signal == 0) {
      session.SendKeys({"Down", "Down", "Enter"});
    } else {
      ASSERT_EQ(::kill(session.ProgramPid(kProgram), c.signal), 0);
    }
    std::optional<Exit> exit;
    ASSERT_TRUE(EndsWith(session, c.code, exit));
    EXPECT_TRUE(LeftBelowThePicture(session, *exit, MainMenuScreen(c.line), c.report));
  }
}

// As a new user would try it: a window of 60 x 20, and the keys that delete a pilot.
TEST_F(TerminalE2eTest, KeysTypedBehindTheSizeNoticeAreDropped) {
  const support::PilotFile pilot{"001", "Alpha Alive", "KAM", 1, 4, 0};
  support::WritePilotFile(game.path(), pilot);
  TmuxSession session(Launch{{kProgram, kMarker, "-I"}, game.path(), Environment()});
  session.Resize(60, 20);
  ASSERT_TRUE(session.WaitForText("vazizir needs a window of at least 80 x 24"));
  const PaneTty tty(session);
  for (const char* key : {"Enter", "End", "Enter", "End", "Enter", "y"}) {
    session.SendKeys({key});
    ASSERT_TRUE(tty.WaitUntilRead()) << key;
  }
  session.Resize(Screen::kColumns, Screen::kRows);
  EXPECT_TRUE(ShowsScreen(session, MainMenuScreen(1)));
  EXPECT_TRUE(game.Exists(support::PilotFileName(pilot)));
}

// The mouse's reports are asked for while the program has a terminal that gives them, once, with
// no motion, and turned off at the end; a terminal of another type, or VAZIZIR_MOUSE=0, is never
// asked. (The stops and the other ends are checked where they are tested, by LeftAsFound.)
TEST_F(TerminalE2eTest, TheMouseIsAskedForWhereTheTerminalGivesIt) {
  struct Case {
    const char* what;
    std::vector<std::string> env;
    bool asked;
  };
  const Case cases[] = {
      {"tmux's own type", {}, true},
      {"xterm", {"TERM=xterm-256color"}, true},
      {"a setting that keeps it", {"VAZIZIR_MOUSE=1"}, true},
      {"the Linux console", {"TERM=linux"}, false},
      {"turned off", {"VAZIZIR_MOUSE=0"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TmuxSession session(Launch{{kProgram, kMarker, "-I"}, game.path(), Environment(c.env)});
    ASSERT_TRUE(session.WaitForText(" About"));
    EXPECT_EQ(MouseModes(session), c.asked ? "1000 1006" : "");
    session.SendKeys({"Escape"});
    std::optional<Exit> exit;
    ASSERT_TRUE(EndsWith(session, 0, exit));
    EXPECT_TRUE(LeftAfterFarewell(session, *exit));
    const std::string raw = session.RawOutput();
    const std::size_t on = raw.find(kMouseOn);
    if (c.asked) {
      ASSERT_NE(on, std::string::npos) << raw;
      EXPECT_EQ(on, raw.rfind(kMouseOn)) << "asked for more than once";
      EXPECT_GT(raw.rfind(kMouseOff), on) << "not turned off after it was asked for";
    } else {
      EXPECT_EQ(raw.find("\x1b[?100"), std::string::npos) << testing::PrintToString(raw);
    }
  }
}

// Alt with a letter arrives as ESC and the letter: it is not Esc, which would end the run here.
TEST_F(TerminalE2eTest, AltWithALetterDoesNothingAtTheMainMenu) {
  TmuxSession session(Launch{{kProgram, kMarker, "-I"}, game.path(), Environment()});
  ASSERT_TRUE(ShowsScreen(session, MainMenuScreen(1)));
  session.SendKeys({"M-x"});
  session.SendKeys({"M-1"});
  EXPECT_TRUE(StillRunning(session));
  session.SendKeys({"Down"});
  EXPECT_TRUE(ShowsScreen(session, MainMenuScreen(2)));
}

TEST_F(TerminalE2eTest, ATerminalThatCannotPositionTheCursorGetsTheErrorAndNoEscapeSequence) {
  const Launch cases[] = {
      {{kProgram, kMarker, "-I"}, game.path(), Environment({"TERM=dumb"})},
      {{"/usr/bin/env", "-u", "TERM", kProgram, kMarker, "-I"}, game.path(), Environment()},
  };
  for (const Launch& launch : cases) {
    SCOPED_TRACE(launch.argv.front());
    TmuxSession session(launch);
    std::optional<Exit> exit;
    ASSERT_TRUE(EndsWith(session, 1, exit));
    EXPECT_EQ(session.RawOutput(),
              "vazizir: this terminal cannot position the cursor (TERM is unset or dumb)\r\n");
  }
}

// Under nohup or `trap '' SIG`, the shell leaves these signals ignored for the program, which
// must not take them back.
TEST_F(TerminalE2eTest, SignalsTheShellIgnoresStayIgnored) {
  const ScratchDir control(ScratchDir::Enter::No, "pid");
  const std::string pidFile = control.Path("pid");
  TmuxSession session(UnderShell(game, "trap '' HUP INT QUIT TERM; echo $$ > \"$0\"; exec", pidFile));
  ASSERT_TRUE(ShowsScreen(session, MainMenuScreen(1)));
  const int pid = std::stoi(control.Read("pid"));
  for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) ASSERT_EQ(::kill(pid, signal), 0);
  EXPECT_TRUE(StillRunning(session));
  session.SendKeys({"Down"});
  EXPECT_TRUE(ShowsScreen(session, MainMenuScreen(2)));
  session.SendKeys({"Escape"});
  std::optional<Exit> exit;
  EXPECT_TRUE(EndsWith(session, 0, exit));
}

// With SIGHUP ignored, a terminal that goes away is only seen in the input: the run must end
// there, with exit code 1, rather than wait on a terminal that will never answer. Without the
// leak check at the exit of a sanitized build: that check stops the process with ptrace and
// waits for the stop, and under load the SIGCONT that the process group gets when the hang-up
// ends the shell leading it can cancel the stop first, which leaves the check, and the run,
// waiting for ever.
TEST_F(TerminalE2eTest, AHangUpWhileHangUpsAreIgnoredEndsTheRun) {
  const ScratchDir control(ScratchDir::Enter::No, "status");
  // The program's shell, which execs it, leaves its process number; the shell around it, which
  // ignores hang-ups too, leaves the exit code, renamed into place so that the file is never seen
  // empty between its creation and the write.
  auto session = std::make_unique<TmuxSession>(Launch{
      {"/bin/sh", "-c",
       "trap '' HUP; /bin/sh -c 'echo $$ > \"$0.pid\"; exec \"$@\"' \"$0\" \"$@\"; "
       "echo $? > \"$0.new\"; mv \"$0.new\" \"$0\"",
       control.Path("status"), kProgram, kMarker, "-I"},
      game.path(),
      Environment({"ASAN_OPTIONS=detect_leaks=0"})});
  ASSERT_TRUE(ShowsScreen(*session, MainMenuScreen(1)));
  session.reset();  // the terminal emulator goes, and with it the terminal
  const auto deadline = std::chrono::steady_clock::now() + kDefaultWait;
  while (!control.Exists("status") && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(20ms);
  }
  if (!control.Exists("status")) {
    ::kill(std::stoi(control.Read("status.pid")), SIGKILL);
    FAIL() << "the program still runs on a terminal that has gone";
  }
  EXPECT_EQ(control.Read("status"), "1\n");
}

// SIGKILL gives the program no chance to give the terminal back: the companion, which sees the run
// end so, gives back the modes it found, the cursor and the colours, and says so in one line. An
// ending signal that the program sees, it deals with itself, and the companion adds nothing.
TEST_F(TerminalE2eTest, TheCompanionGivesBackTheTerminalOfAKilledProgram) {
  constexpr std::string_view kKilled = "vazizir: the program was killed (signal 9); the terminal is restored";
  struct Case {
    int signal;
    bool told;
  };
  // A game's directory: the companion has nothing to say of a missing game after the run.
  game.Write("QX.EXE", "MZ");
  for (const Case& c : {Case{SIGKILL, true}, Case{SIGTERM, false}}) {
    SCOPED_TRACE(testing::Message() << "signal " << c.signal);
    TmuxSession session(Launch{{kCompanion, "-I"}, game.path(), Environment()});
    ASSERT_TRUE(ShowsScreen(session, MainMenuScreen(1)));
    ASSERT_EQ(::kill(session.ProgramPid(kProgram), c.signal), 0);
    std::optional<Exit> exit;
    ASSERT_TRUE(EndsWith(session, 128 + c.signal, exit));
    const std::string raw = session.RawOutput();
    if (c.told) {
      // Once, on the line above the cursor, with the program's last screen above it.
      const std::string line = std::string(kKilled) + std::string(Screen::kColumns - kKilled.size(), ' ');
      EXPECT_EQ(session.Capture().Row(Screen::kRows - 1), line);
      EXPECT_EQ(raw.find(kKilled), raw.rfind(kKilled));
    } else {
      EXPECT_EQ(raw.find("vazizir:"), std::string::npos) << raw;
    }
    EXPECT_TRUE(LeftAsFound(session, *exit, Screen::kRows));
  }
}

}  // namespace
}  // namespace e2e
