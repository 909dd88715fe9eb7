#include "tests/e2e/terminal_state.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <utility>

namespace e2e {

std::vector<std::string> SttyFlags(const std::string& stty) {
  std::string words = stty;
  std::replace(words.begin(), words.end(), ';', ' ');
  std::istringstream in(words);
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

testing::AssertionResult Cooked(const std::string& stty) {
  const std::vector<std::string> flags = SttyFlags(stty);
  for (const char* flag : {"icanon", "echo", "isig", "icrnl", "opost", "onlcr"}) {
    if (std::find(flags.begin(), flags.end(), flag) == flags.end()) {
      return testing::AssertionFailure() << "no " << flag << " in:\n" << stty;
    }
  }
  return testing::AssertionSuccess();
}

std::string LastSgr(const std::string& raw) {
  std::string last;
  for (std::size_t at = raw.find("\x1b["); at != std::string::npos; at = raw.find("\x1b[", at + 1)) {
    std::size_t end = at + 2;
    while (end < raw.size() && !(raw[end] >= 0x40 && raw[end] <= 0x7E)) ++end;
    if (end < raw.size() && raw[end] == 'm') last = raw.substr(at, end - at + 1);
  }
  return last;
}

std::string MouseModes(const TmuxSession& session) {
  const std::pair<const char*, const char*> modes[] = {
      {"1000", "#{mouse_standard_flag}"},
      {"1002", "#{mouse_button_flag}"},
      {"1003", "#{mouse_all_flag}"},
      {"1005", "#{mouse_utf8_flag}"},
      {"1006", "#{mouse_sgr_flag}"},
  };
  std::string set;
  for (const auto& [number, format] : modes) {
    if (session.Format(format) != "1") continue;
    if (!set.empty()) set += ' ';
    set += number;
  }
  return set;
}

testing::AssertionResult NoMouseReports(const TmuxSession& session) {
  if (const std::string modes = MouseModes(session); !modes.empty()) {
    return testing::AssertionFailure() << "the terminal still sends the mouse's reports (modes " << modes << ")";
  }
  return testing::AssertionSuccess();
}

}  // namespace e2e
