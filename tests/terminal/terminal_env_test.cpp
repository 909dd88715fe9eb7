#include "platform/terminal/terminal_env.h"

#include <gtest/gtest.h>

namespace {

TEST(TerminalEnvTest, EscapeDelay) {
  const std::pair<const char*, int> cases[] = {
      {nullptr, 50},         {"", 50},   {"0", 0},    {"25", 25},   {"1000", 1000}, {"1001", 1000},
      {"99999999999", 1000}, {"-5", 50}, {"abc", 50}, {"50ms", 50}, {" 5", 50},
  };
  for (const auto& [value, ms] : cases) {
    EXPECT_EQ(dos::EscapeDelayMs(value), ms) << (value ? value : "(unset)");
  }
}

TEST(TerminalEnvTest, TheFirstLocaleVariableSetDecides) {
  struct LocaleCase {
    const char* lcAll;
    const char* lcCtype;
    const char* lang;
    bool utf8;
  };
  const LocaleCase cases[] = {
      {nullptr, nullptr, "en_US.UTF-8", true},
      {nullptr, nullptr, "de_DE.utf8", true},
      {nullptr, nullptr, "en_GB.Utf-8", true},
      {nullptr, "C.UTF8", nullptr, true},
      {nullptr, nullptr, "C", false},
      {"C", nullptr, "en_US.UTF-8", false},
      {"", "", "en_US.UTF-8", true},  // set to nothing is unset
      {nullptr, "POSIX", "en_US.UTF-8", false},
      {nullptr, nullptr, nullptr, false},
  };
  for (const LocaleCase& c : cases) {
    EXPECT_EQ(dos::LocaleIsUtf8(c.lcAll, c.lcCtype, c.lang), c.utf8)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcCtype ? c.lcCtype : "-") << " "
        << (c.lang ? c.lang : "-");
  }
}

TEST(TerminalEnvTest, OnlyATerminalOfAKnownTypePositionsTheCursor) {
  const std::pair<const char*, bool> cases[] = {
      {nullptr, false}, {"", false}, {"dumb", false}, {"xterm-256color", true}, {"linux", true}, {"vt100", true},
  };
  for (const auto& [term, positions] : cases) {
    EXPECT_EQ(dos::PositionsCursor(term), positions) << (term ? term : "(unset)");
  }
}

TEST(TerminalEnvTest, ScrollRegionByType) {
  for (const char* term : {"xterm", "xterm-256color", "tmux-256color", "screen", "screen.xterm-256color", "linux"}) {
    EXPECT_TRUE(dos::ScrollsRegion(term)) << term;
  }
  for (const char* term : {"vt52", "dumb", "ansi", ""}) EXPECT_FALSE(dos::ScrollsRegion(term)) << term;
  EXPECT_FALSE(dos::ScrollsRegion(nullptr));
}

TEST(TerminalEnvTest, MouseReportsByType) {
  for (const char* term : {"xterm", "xterm-256color", "xterm-kitty", "tmux-256color", "screen", "screen.xterm-256color",
                           "rxvt-unicode-256color", "alacritty", "foot", "wezterm"}) {
    EXPECT_TRUE(dos::GivesMouseReports(term)) << term;
  }
  for (const char* term : {"linux", "linux-16color", "dumb", "vt100", "ansi", ""}) {
    EXPECT_FALSE(dos::GivesMouseReports(term)) << term;
  }
  EXPECT_FALSE(dos::GivesMouseReports(nullptr));
}

TEST(TerminalEnvTest, LinuxConsole) {
  EXPECT_TRUE(dos::IsLinuxConsole("linux"));
  EXPECT_TRUE(dos::IsLinuxConsole("linux-16color"));
  EXPECT_FALSE(dos::IsLinuxConsole("xterm-256color"));
  EXPECT_FALSE(dos::IsLinuxConsole(nullptr));
}

}  // namespace
