// The terminal under stress, with the real program in a real terminal emulator: floods of keys
// and broken bytes, resizes under an open box, stops and continues, the signals that end a run.
// Whatever comes, the program must keep answering, paint the whole screen again when the terminal
// may have lost it, and leave the terminal as it found it.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <csignal>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/launch_marker.h"
#include "support/mission_file.h"
#include "support/pilot_file.h"
#include "support/proc_stat.h"
#include "support/process.h"
#include "support/scratch_dir.h"
#include "support/tmux_session.h"
#include "tests/e2e/expected_screens.h"
#include "tests/e2e/names.h"
#include "tests/e2e/pane_tty.h"
#include "tests/e2e/run_end.h"
#include "tests/e2e/screen_match.h"
#include "tests/e2e/terminal_state.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kProgram = VAZIZIR_MAIN_PATH;
constexpr std::string_view kNotice = "vazizir needs a window of at least 80 x 24: please make this one larger";
const std::string kMission = support::PlayerMission("F16");
constexpr auto kPoll = 5ms;

// ---------------------------------------------------------------------------------------------
// The terminal's state after a run.

std::string SttyOf(const PaneTty& tty) {
  const ProcessResult stty = RunProcess({"stty", "-a", "-F", tty.path()}, {"LANG=C.UTF-8"}, 10s);
  if (stty.status != 0) throw std::runtime_error("stty -F " + tty.path() + ": " + stty.err);
  return stty.out;
}

// The terminal as the run found it: the same modes, the cursor shown, and text written after the
// run (the shell's prompt) in default colours. Writes on the screen, so compare it first.
testing::AssertionResult LeftSane(const TmuxSession& session, const Exit& exit) {
  if (exit.sttyAfter != exit.sttyBefore) {
    return testing::AssertionFailure() << "modes before:\n" << exit.sttyBefore << "after:\n" << exit.sttyAfter;
  }
  if (testing::AssertionResult cooked = Cooked(exit.sttyAfter); !cooked) return cooked;
  if (testing::AssertionResult mouse = NoMouseReports(session); !mouse) return mouse;
  if (!session.CursorState().visible) return testing::AssertionFailure() << "the cursor is left hidden";
  const std::string sgr = LastSgr(session.RawOutput());
  if (sgr != "\x1b[0m" && sgr != "\x1b[m") {
    return testing::AssertionFailure() << "colours left set by " << testing::PrintToString(sgr);
  }
  constexpr std::string_view kPrompt = "prompt after the run";
  PaneTty(session).Write("\r\n" + std::string(kPrompt));
  Screen seen;
  if (!session.WaitFor([&](const Screen& screen) {
        seen = screen;
        return screen.Contains(kPrompt);
      })) {
    return testing::AssertionFailure() << "text written after the run never showed:\n" << seen.Dump();
  }
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column + static_cast<int>(kPrompt.size()) - 1 <= Screen::kColumns; ++column) {
      if (seen.Text(column, row, static_cast<int>(kPrompt.size())) != kPrompt) continue;
      for (int i = 0; i < static_cast<int>(kPrompt.size()); ++i) {
        const Cell& cell = seen.At(column + i, row);
        if (cell.fg != kDefaultFg || cell.bg != kDefaultBg || cell.bold) {
          return testing::AssertionFailure() << "text after the run shows in " << cell.fg << "/" << cell.bg
                                             << (cell.bold ? " bold" : "");
        }
      }
    }
  }
  return testing::AssertionSuccess();
}

// Esc on the main menu: the run ends with 0, leaves the farewell and the terminal as it found
// it. `exit` is how it ended, for a test that checks more; a fatal failure when it never ends.
void EscapeEndsNormally(const TmuxSession& session, std::optional<Exit>& exit) {
  session.SendKeys({"Escape"});
  ASSERT_TRUE(EndsWith(session, 0, exit));
  EXPECT_TRUE(SameCells(session.Capture(), FarewellScreen()));
  EXPECT_TRUE(LeftSane(session, *exit));
}

// ---------------------------------------------------------------------------------------------
// Screens and processes.

bool SameScreen(const Screen& a, const Screen& b) {
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      const Cell& x = a.At(column, row);
      const Cell& y = b.At(column, row);
      if (x.glyph != y.glyph || x.fg != y.fg || x.bg != y.bg || x.bold != y.bold) return false;
    }
  }
  return true;
}

// A screen unchanged for a while: whatever was being drawn is drawn, and keys that change
// nothing take less than this each.
Screen SettledScreen(const TmuxSession& session) {
  constexpr auto kQuiet = 200ms;
  Screen last;
  auto since = Clock::now();
  session.WaitFor([&](const Screen& screen) {
    const auto now = Clock::now();
    if (!SameScreen(screen, last)) since = now;
    last = screen;
    return now - since >= kQuiet;
  });
  return last;
}

// The notice in place of the screen, wrapped where the terminal wraps it.
Screen NoticeScreen(int columns) {
  Screen screen;
  int row = 1;
  for (std::size_t at = 0; at < kNotice.size(); at += static_cast<std::size_t>(columns)) {
    Put(screen, 1, row++, kNotice.substr(at, static_cast<std::size_t>(columns)), kDefaultColours);
  }
  return screen;
}

Screen WithoutLastRow(Screen screen) {
  for (int column = 1; column <= Screen::kColumns; ++column) screen.At(column, Screen::kRows) = Cell{};
  return screen;
}

bool WaitForProcessState(int pid, char state) {
  const auto deadline = Clock::now() + kDefaultWait;
  while (Clock::now() < deadline) {
    const std::optional<support::ProcStat> stat = support::ReadProcStat(pid);
    if (stat && stat->state == state) return true;
    std::this_thread::sleep_for(kPoll);
  }
  return false;
}

class StressE2eTest : public testing::Test {
 protected:
  std::unique_ptr<TmuxSession> Start() const { return Start(game); }
  static std::unique_ptr<TmuxSession> Start(const support::ScratchDir& dir) {
    return std::make_unique<TmuxSession>(Launch{{kProgram, kMarker, "-I"}, dir.path(), {"LANG=C.UTF-8"}});
  }

  // Under a shell with job control, as from a prompt: the interrupt and quit keys reach the
  // program's process group alone, and the shell, which outlives them, reports the status.
  std::unique_ptr<TmuxSession> StartUnderJobControl() const {
    return std::make_unique<TmuxSession>(
        Launch{{"/bin/sh", "-c", "trap : INT QUIT; set -m; \"$@\"; exit $?", "sh", kProgram, kMarker, "-I"},
                    game.path(),
                    {"LANG=C.UTF-8"}});
  }

  support::ScratchDir game{support::ScratchDir::Enter::No, "stress"};
};

// ---------------------------------------------------------------------------------------------
// Floods of input.

// The keys that choose a line (Enter, Space, Right) come only after Home or End, or Home Down, so
// a box is left on its first, second or last line: the main menu's hand-off lines stay unchosen,
// though a mission's edit lines may still be reached. Esc is rare, so the run goes on.
std::vector<std::string> RandomKeys(std::mt19937& random, std::size_t count) {
  static const std::vector<std::string> kMoves{"Up", "Down", "Left", "PgUp", "PgDn", "Home", "End"};
  static const std::vector<std::string> kChoose{"Enter", "Space", "Right"};
  auto pick = [&random](const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
  };
  std::vector<std::string> keys;
  while (keys.size() < count) {
    const int kind = std::uniform_int_distribution<int>(0, 99)(random);
    if (kind < 40) {
      keys.push_back(pick(kMoves));
    } else if (kind < 60) {
      keys.emplace_back(1, static_cast<char>(std::uniform_int_distribution<int>('a', 'z')(random)));
    } else if (kind < 70) {
      keys.emplace_back(1, static_cast<char>(std::uniform_int_distribution<int>('0', '9')(random)));
    } else if (kind < 88) {
      keys.push_back(kind % 2 == 0 ? "Home" : "End");
      keys.push_back(pick(kChoose));
    } else if (kind < 98) {
      keys.insert(keys.end(), {"Home", "Down", pick(kChoose)});
    } else {
      keys.emplace_back("Escape");
    }
  }
  return keys;
}

// Bytes no key sends: unfinished and unknown escape sequences, invalid UTF-8, control bytes. None
// is the interrupt, quit or suspend character (those are signals, tested apart), CR or LF (a line
// chosen at random could hand off), and no printable byte but lower case letters, digits and ';',
// so that no sequence these complete is a key that chooses a line either.
std::string RandomBytes(std::mt19937& random, std::size_t count) {
  static const std::vector<std::string> kPieces{
      "\x1b[", "\x1bO", "\x1b[1;", "\x1b[[", "\x1b[?2", "\x1b[5;5", "\x1b[99~", "\x1b[<0;1;1M", "\x1b[200~",
      "\xc3", "\xff", "\xfe", "\x80", "\xbf", "\xe2\x82", "\xf0\x9f\x98", "\xed\xa0\x80", "\xc0\xaf", "\xf5\x80",
      "\xe0\x80\x80", "\xc3\xa9", "\xe2\x96\x91", "\xf0\x9f\x98\x80", std::string(1, '\0'), "\x7f",
  };
  std::string bytes;
  while (bytes.size() < count) {
    const int kind = std::uniform_int_distribution<int>(0, 9)(random);
    if (kind < 5) {
      bytes += kPieces[std::uniform_int_distribution<std::size_t>(0, kPieces.size() - 1)(random)];
    } else if (kind < 7) {
      char control = 0;
      do {
        control = static_cast<char>(std::uniform_int_distribution<int>(0x01, 0x1f)(random));
      } while (std::string_view("\x03\x0a\x0d\x1a\x1b\x1c").find(control) != std::string_view::npos);
      bytes += control;
    } else {
      static constexpr std::string_view kPrintable = "abcdefghijklmnopqrstuvwxyz0123456789;";
      bytes += kPrintable[std::uniform_int_distribution<std::size_t>(0, kPrintable.size() - 1)(random)];
    }
  }
  return bytes;
}

// A run that takes no more keys: the main menu has closed, and the title screen stands alone
// through the pause before the end, or the end's own screen has come. Nothing may be sent to it:
// a key that came after the program had given the terminal back would be echoed.
bool Ending(const Screen& screen) {
  return std::ranges::any_of(std::array{TitleScreen(), FarewellScreen(), HandOffScreen()},
                             [&](const Screen& end) { return static_cast<bool>(SameCells(screen, end)); });
}

enum class Taken { Done, Ended };

// Until the program has read every byte sent and its screen has settled, or its run has ended or
// is ending: the next send goes to a program that has caught up, so no backlog outlasts the
// flood, and never to one that has given the terminal back. A program that stops reading its
// input has hung. `settled` is the screen it settled on.
testing::AssertionResult WaitUntilTaken(const TmuxSession& session, const PaneTty& tty, Taken& taken,
                                        Screen& settled) {
  const auto deadline = Clock::now() + kDefaultWait;
  while (tty.Unread() > 0) {
    if (session.WaitForExit(0ms)) {
      taken = Taken::Ended;
      return testing::AssertionSuccess();
    }
    if (Clock::now() > deadline) {
      return testing::AssertionFailure() << tty.Unread() << " bytes of input left unread for "
                                         << kDefaultWait.count() << " ms; screen:\n"
                                         << session.Capture().Dump();
    }
    std::this_thread::sleep_for(kPoll);
  }
  settled = SettledScreen(session);
  taken = Ending(settled) || session.WaitForExit(0ms) ? Taken::Ended : Taken::Done;
  return testing::AssertionSuccess();
}

bool AtMainMenu(const Screen& screen) {
  return std::ranges::any_of(std::array{1, 2, 4, 6, 7},
                             [&](int line) { return static_cast<bool>(SameCells(screen, MainMenuScreen(line))); });
}

// The keys of a send, cut after each Esc that may end the run, so that such an Esc is the last
// key of its part, and whether the run goes on is known before another key is sent. An Esc at
// once followed by a letter or a digit is Alt with it, which ends nothing, and stays whole.
std::vector<std::vector<std::string>> CutAfterEscapes(const std::vector<std::string>& keys) {
  std::vector<std::vector<std::string>> parts(1);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    parts.back().push_back(keys[i]);
    if (i + 1 == keys.size() || keys[i] != "Escape") continue;
    const std::string& next = keys[i + 1];
    if (next.size() != 1 || std::isalnum(static_cast<unsigned char>(next[0])) == 0) parts.emplace_back();
  }
  return parts;
}

// Esc after Esc, each once the one before has been read and its screen has settled, until the
// main menu shows: Esc closes the box on top, and from any box the way back is a bounded number
// of them. Only at the main menu does an Esc end the run, so the one that does is the caller's.
testing::AssertionResult CloseBoxesToTheMainMenu(const TmuxSession& session, const PaneTty& tty) {
  constexpr int kMostBoxes = 12;
  Screen screen = SettledScreen(session);
  for (int closed = 0; !AtMainMenu(screen); ++closed) {
    if (closed == kMostBoxes) {
      return testing::AssertionFailure() << kMostBoxes << " Esc presses did not bring back the main menu:\n"
                                         << screen.Dump();
    }
    session.SendKeys({"Escape"});
    Taken taken = Taken::Done;
    if (testing::AssertionResult read = WaitUntilTaken(session, tty, taken, screen); !read) return read;
    if (taken == Taken::Ended) {
      return testing::AssertionFailure() << "an Esc in a box ended the run; screen:\n" << screen.Dump();
    }
  }
  return testing::AssertionSuccess();
}

TEST_F(StressE2eTest, FloodsOfKeysAndBrokenBytesNeitherCrashNorHangIt) {
  constexpr auto kFloodTime = 3s;
  constexpr int kMostRuns = 10;  // a hand-off or an Esc ends a run; the next goes on from there
  constexpr std::size_t kKeysPerSend = 32;
  constexpr std::size_t kBytesPerSend = 48;
  for (const support::PilotFile& pilot : {support::PilotFile{"001", "Alpha Alive", "KAM", 1, 4, 0},
                                         support::PilotFile{"042", "Kim Killed", "RCH", 3, 6, 2}}) {
    support::WritePilotFile(game.path(), pilot);
  }
  game.Write("ALPHA.M", kMission);
  game.Write("BRAVO.M", kMission);

  std::mt19937 random(20240613);
  std::unique_ptr<TmuxSession> session;
  std::unique_ptr<PaneTty> tty;
  auto start = [&] {
    session = Start();
    // A resumed run opens the mission list straight away: anything drawn is a start.
    const bool drawn = session->WaitFor([](const Screen& screen) { return screen.Contains("░"); });
    tty = std::make_unique<PaneTty>(*session);
    return drawn;
  };
  int runs = 0;
  int sends = 0;
  const auto end = Clock::now() + kFloodTime;
  while (Clock::now() < end) {
    if (!session) {
      if (runs == kMostRuns) break;
      ++runs;
      ASSERT_TRUE(start()) << "run " << runs << " never drew:\n" << session->Capture().Dump();
    }
    ++sends;
    // Each part goes once the one before has been taken: a part that ends the run is its last.
    std::vector<std::function<void()>> parts;
    if (sends % 2 == 0) {
      for (std::vector<std::string>& keys : CutAfterEscapes(RandomKeys(random, kKeysPerSend))) {
        parts.emplace_back([&session, keys = std::move(keys)] { session->SendKeys(keys); });
      }
    } else {
      parts.emplace_back([&session, bytes = RandomBytes(random, kBytesPerSend)] { session->SendBytes(bytes); });
    }
    Taken taken = Taken::Done;
    Screen settled;
    for (const std::function<void()>& send : parts) {
      send();
      ASSERT_TRUE(WaitUntilTaken(*session, *tty, taken, settled)) << "run " << runs << ", send " << sends;
      if (taken == Taken::Ended) break;
    }
    if (taken == Taken::Ended) {
      const auto exit = session->WaitForExit();
      ASSERT_TRUE(exit) << "run " << runs << " never ended; screen:\n" << session->Capture().Dump();
      // 200 asks the companion to run a hand-off; anything else (a signal, an error) is a fault.
      ASSERT_TRUE(exit->code == 0 || exit->code == 200)
          << "run " << runs << " ended with " << exit->code << " after send " << sends << "; screen:\n"
          << session->Capture().Dump();
      // Nothing came after the key that ended the run: an Esc ends its part, and the keys behind
      // a chosen hand-off line came in the same write as it, while the terminal was still raw.
      // Not one of them may show on the screen the run left.
      EXPECT_TRUE(SameCells(session->Capture(), exit->code == 0 ? FarewellScreen() : HandOffScreen()))
          << "run " << runs;
      EXPECT_TRUE(LeftSane(*session, *exit)) << "run " << runs;
      tty.reset();
      session.reset();
    }
  }
  RecordProperty("runs", runs);
  RecordProperty("sends", sends);

  if (!session) {
    ASSERT_TRUE(start()) << "the last run never drew:\n" << session->Capture().Dump();
  }
  ASSERT_TRUE(CloseBoxesToTheMainMenu(*session, *tty));
  std::optional<Exit> exit;
  ASSERT_NO_FATAL_FAILURE(EscapeEndsNormally(*session, exit));
}

// Keys typed ahead wait in the keyboard buffer, and each is taken as soon as the one before is
// done: the wait for new input, there so that an idle program uses no CPU, must not also pace
// keys that are already in.
TEST_F(StressE2eTest, KeysTypedAheadAreTakenWithoutWaitingForMoreInput) {
  constexpr int kPairs = 40;
  // Far above what the menu needs for these keys, far below a wait of 50 ms for each of them.
  constexpr auto kBound = 2s;
  auto session = Start();
  ASSERT_TRUE(ShowsScreen(*session, MainMenuScreen(1)));
  std::vector<std::string> keys;
  for (int i = 0; i < kPairs; ++i) keys.insert(keys.end(), {"End", "Home"});
  keys.emplace_back("Down");  // the second line is highlighted only once the last key is taken
  const auto start = Clock::now();
  session->SendKeys(keys);
  ASSERT_TRUE(ShowsScreen(*session, MainMenuScreen(2)));
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  EXPECT_LT(took, kBound) << keys.size() << " keys sent at once took " << took.count() << " ms";
}

// ---------------------------------------------------------------------------------------------
// Resizes.

TEST_F(StressE2eTest, ResizesUnderAnOpenBoxShowTheNoticeAndThenTheWholeScreen) {
  struct Case {
    const char* what;
    std::vector<std::string> open;
    std::string_view shows;
    std::vector<std::string> next;  // typed while the window is too small
  };
  const Case cases[] = {
      {"main menu", {}, "Main Menu", {"Down"}},
      {"About box", {"End", "Enter"}, "Copyright 1996, the author", {"Enter"}},
  };
  struct Size {
    int columns;
    int rows;
  };
  // Too narrow and too short, each by the least that counts, and a window far too small.
  const Size tooSmall[] = {{70, 20}, {79, 25}, {80, 23}};

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A first start, on the menu's first line: the case before has left its own line behind.
    const support::ScratchDir dir(support::ScratchDir::Enter::No, "stress");
    auto session = Start(dir);
    ASSERT_TRUE(ShowsScreen(*session, MainMenuScreen(1)));
    if (!c.open.empty()) session->SendKeys(c.open);
    ASSERT_TRUE(session->WaitForText(c.shows));
    const Screen before = SettledScreen(*session);
    ASSERT_TRUE(before.Contains(c.shows)) << before.Dump();

    for (const Size& size : tooSmall) {
      SCOPED_TRACE(testing::Message() << size.columns << "x" << size.rows);
      session->Resize(size.columns, size.rows);
      EXPECT_TRUE(ShowsScreen(*session, NoticeScreen(size.columns)));
      session->Resize(Screen::kColumns, Screen::kRows);
      EXPECT_TRUE(ShowsScreen(*session, before));
    }
    // Row 25 only ever holds the desktop: a 24-row window shows the rest.
    session->Resize(Screen::kColumns, Screen::kRows - 1);
    EXPECT_TRUE(ShowsScreen(*session, WithoutLastRow(before)));
    session->Resize(Screen::kColumns, Screen::kRows);
    EXPECT_TRUE(ShowsScreen(*session, before));

    // Keys typed behind the notice would act on a screen the user cannot see: they are read and
    // dropped, and the window that fits again shows the screen as it was.
    session->Resize(70, 20);
    ASSERT_TRUE(ShowsScreen(*session, NoticeScreen(70)));
    {
      const PaneTty tty(*session);
      session->SendKeys(c.next);
      Taken taken = Taken::Done;
      Screen settled;
      ASSERT_TRUE(WaitUntilTaken(*session, tty, taken, settled));
      ASSERT_EQ(taken, Taken::Done);
      EXPECT_TRUE(SameCells(settled, NoticeScreen(70)));
    }
    session->Resize(Screen::kColumns, Screen::kRows);
    EXPECT_TRUE(ShowsScreen(*session, before));

    // Keys act again once the screen is back: Esc closes the box the keys before could not.
    if (!c.open.empty()) {
      session->SendKeys({"Escape"});
      ASSERT_TRUE(ShowsScreen(*session, MainMenuScreen(7)));
    }
    std::optional<Exit> exit;
    ASSERT_NO_FATAL_FAILURE(EscapeEndsNormally(*session, exit));
  }
}

// ---------------------------------------------------------------------------------------------
// Signals.

TEST_F(StressE2eTest, StopGivesTheTerminalBackAndContinueTakesItAgainWithAFullRepaint) {
  struct Round {
    std::vector<std::string> keys;
    int line;  // the main menu's highlight after them
  };
  // Twice: the second stop must work as the first.
  const Round rounds[] = {{{"Down"}, 2}, {{"End"}, 7}};

  auto session = Start();
  ASSERT_TRUE(ShowsScreen(*session, MainMenuScreen(1)));
  const int pid = session->ProgramPid(kProgram);
  const PaneTty tty(*session);
  std::vector<std::string> stoppedModes;
  int line = 1;
  for (const Round& round : rounds) {
    SCOPED_TRACE(testing::Message() << "stop " << stoppedModes.size() + 1);
    ASSERT_EQ(::kill(pid, SIGTSTP), 0);
    ASSERT_TRUE(WaitForProcessState(pid, 'T')) << "the program did not stop";
    stoppedModes.push_back(SttyOf(tty));
    EXPECT_TRUE(Cooked(stoppedModes.back()));
    EXPECT_TRUE(NoMouseReports(*session)) << "while the shell has the terminal";
    EXPECT_TRUE(session->CursorState().visible) << "the cursor is hidden while the shell has the terminal";
    // Meanwhile the shell clears the screen and writes on it: only a whole new frame brings the
    // menu back.
    tty.Write("\x1b[H\x1b[2J$ jobs\r\n[1]+  Stopped  vazizir\r\n$ fg\r\n");
    ASSERT_TRUE(session->WaitForText("Stopped  vazizir"));

    ASSERT_EQ(::kill(pid, SIGCONT), 0);
    EXPECT_TRUE(ShowsScreen(*session, MainMenuScreen(line)));
    EXPECT_FALSE(session->CursorState().visible);
    EXPECT_EQ(MouseModes(*session), "1000 1006") << "the mouse is the program's again";
    session->SendKeys(round.keys);
    line = round.line;
    EXPECT_TRUE(ShowsScreen(*session, MainMenuScreen(line))) << "keys after the continue";
  }

  std::optional<Exit> exit;
  ASSERT_NO_FATAL_FAILURE(EscapeEndsNormally(*session, exit));
  for (const std::string& modes : stoppedModes) {
    EXPECT_EQ(modes, exit->sttyBefore) << "the modes while stopped are the shell's own";
  }
}

TEST_F(StressE2eTest, EndingSignalsRestoreTheTerminalAndEndByTheSignal) {
  struct Case {
    const char* what;
    const char* key;  // typed in the pane; nullptr: sent with kill()
    int signal;
  };
  const Case cases[] = {
      {"interrupt key", "C-c", SIGINT},
      {"quit key", "C-\\", SIGQUIT},
      {"SIGTERM", nullptr, SIGTERM},
      {"SIGHUP", nullptr, SIGHUP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto session = StartUnderJobControl();
    ASSERT_TRUE(ShowsScreen(*session, MainMenuScreen(1)));
    // With a box open over the menu: the restore must not depend on where the run has got to.
    session->SendKeys({"End", "Enter"});
    ASSERT_TRUE(session->WaitForText("Copyright 1996, the author"));
    if (c.key != nullptr) {
      session->SendKeys({c.key});
    } else {
      ASSERT_EQ(::kill(session->ProgramPid(kProgram), c.signal), 0);
    }
    std::optional<Exit> exit;
    ASSERT_TRUE(EndsWith(*session, 128 + c.signal, exit));
    EXPECT_TRUE(LeftSane(*session, *exit));
  }
}

}  // namespace
}  // namespace e2e
