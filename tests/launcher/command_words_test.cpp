// An editor setting split into the argument vector it is started with, as a shell would split it
// but with nothing expanded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/command_words.h"
#include "platform/process/process.h"

namespace {

struct Split {
  const char* command;
  std::vector<std::string> words;
};

// Taking the splitter as a function pointer lets the shell rules and the Windows rules share this
// loop, and the array reference gives N without a separate count. A refused command ends the
// helper at once, leaving later cases unchecked.
template <std::size_t N>
void ExpectSplits(bool (*split)(std::string_view, std::vector<std::string>&), const Split (&cases)[N]) {
  for (const Split& c : cases) {
    SCOPED_TRACE(c.command);
    // Starts non-empty so that a splitter which only appends, without clearing the vector first,
    // fails every case.
    std::vector<std::string> words = {"left over"};
    ASSERT_TRUE(split(c.command, words));
    EXPECT_EQ(words, c.words);
  }
}

TEST(CommandWordsTest, SplitsAndUnquotesAsTheShellDoes) {
  // Quoted and bare pieces that touch form one word, so x'y z'"w" gives "xy zw". In double quotes
  // a backslash vanishes before a quote or $ but stays before n; in single quotes it is an
  // ordinary character, so the quote after it closes.
  const Split cases[] = {
      {"vi", {"vi"}},
      {"  emacs\t-nw  ", {"emacs", "-nw"}},
      {"emacsclient -a ''", {"emacsclient", "-a", ""}},
      {"'/Applications/Sublime Text.app/subl' -w", {"/Applications/Sublime Text.app/subl", "-w"}},
      {"\"my editor\" --wait", {"my editor", "--wait"}},
      {"a\\ b c", {"a b", "c"}},
      {"x'y z'\"w\"", {"xy zw"}},
      {"\"\\\"q\\\" \\$ \\n\"", {"\"q\" $ \\n"}},
      {"'it\\'s", {"it\\s"}},
      // Nothing is expanded or run.
      {"$EDITOR ~/x `id` *.m a;b", {"$EDITOR", "~/x", "`id`", "*.m", "a;b"}},
      {"", {}},
      {"   ", {}},
  };
  ExpectSplits(launcher::SplitCommandWords, cases);
}

TEST(CommandWordsTest, AnUnclosedQuoteIsNoCommand) {
  // In the last command the backslash escapes the second quote, so the first one is still open at
  // the end.
  for (const char* command : {"vi 'x", "vi \"x", "vi \"x\\\""}) {
    SCOPED_TRACE(command);
    std::vector<std::string> words;
    EXPECT_FALSE(launcher::SplitCommandWords(command, words));
  }
}

TEST(CommandWordsTest, SplitsAsTheWindowsCRuntimeDoes) {
  // Backslashes count only before a double quote: two become one and the quote opens, one makes
  // the quote literal. Unlike the shell rules, an unclosed quote is accepted here.
  const Split cases[] = {
      {"notepad", {"notepad"}},
      {"C:\\Tools\\edit.exe -w", {"C:\\Tools\\edit.exe", "-w"}},
      {"\"C:\\Program Files\\Edit\\edit.exe\" --wait", {"C:\\Program Files\\Edit\\edit.exe", "--wait"}},
      {"a\\\\\"b c\" d", {"a\\b c", "d"}},
      {"a\\\"b", {"a\"b"}},
      {"\"\"", {""}},
      {"\"a\"\"b\"", {"a\"b"}},
      {"'single' %EDITOR%", {"'single'", "%EDITOR%"}},
      {"\"open", {"open"}},
  };
  ExpectSplits(launcher::SplitWindowsCommandWords, cases);
}

// The companion's quoting of a Windows command line is read back as the arguments it was given.
TEST(CommandWordsTest, AWindowsCommandLineGivesBackItsArguments) {
  const std::vector<std::string> argv = {
      "C:\\My Tools\\edit.exe", "plain", "", "two words", "tail\\", "tail space\\", "q\"uote",
      "\\\\server\\share\\x", "a\\\"b", "%OS%&^|<>()'", "\t"};
  std::vector<std::string> words;
  ASSERT_TRUE(launcher::SplitWindowsCommandWords(dos::process::WindowsCommandLine(argv), words));
  EXPECT_EQ(words, argv);
}

}  // namespace
