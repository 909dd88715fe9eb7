#include "platform/terminal/terminal_env.h"

#include <algorithm>
#include <array>
#include <span>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/dos/mouse.h"
#include "platform/terminal/key_decoder.h"

namespace dos {
namespace {

constexpr int kLongestEscapeDelayMs = 1000;

// POSIX treats a locale variable set to the empty string as unset.
bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// A type of one of these names, or one that begins with one (xterm-256color, screen.xterm).
bool NamedAfter(const char* term, std::span<const std::string_view> known) {
  if (term == nullptr) return false;
  const std::string_view type(term);
  return std::ranges::any_of(known, [type](std::string_view name) { return type.starts_with(name); });
}

}  // namespace

TerminalEnvironment ReadTerminalEnvironment() {
  const char* term = std::getenv("TERM");
  return {PositionsCursor(term),
          LocaleIsUtf8(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG")),
          IsLinuxConsole(term),
          ScrollsRegion(term),
          GivesMouseReports(term) && !MouseTurnedOff(),
          EscapeDelayMs(std::getenv("ESCDELAY"))};
}

bool LocaleIsUtf8(const char* lcAll, const char* lcCtype, const char* lang) {
  for (const char* value : {lcAll, lcCtype, lang}) {
    if (!IsSet(value)) continue;
    const std::string name = Lower(value);
    return name.find("utf-8") != std::string::npos || name.find("utf8") != std::string::npos;
  }
  return false;
}

bool PositionsCursor(const char* term) { return IsSet(term) && std::string_view(term) != "dumb"; }

bool IsLinuxConsole(const char* term) {
  return term != nullptr && std::string_view(term).starts_with("linux");
}

bool ScrollsRegion(const char* term) {
  constexpr std::array<std::string_view, 4> kKnown{"xterm", "tmux", "screen", "linux"};
  return NamedAfter(term, kKnown);
}

bool GivesMouseReports(const char* term) {
  constexpr std::array<std::string_view, 7> kKnown{"xterm", "tmux", "screen", "rxvt", "alacritty", "foot", "wezterm"};
  return NamedAfter(term, kKnown);
}

int EscapeDelayMs(const char* escDelay) {
  if (!IsSet(escDelay) || std::isdigit(static_cast<unsigned char>(*escDelay)) == 0)
    return kDefaultEscapeDelayMs;
  const std::string_view text(escDelay);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (end != text.data() + text.size()) return kDefaultEscapeDelayMs;
  if (error == std::errc::result_out_of_range) return kLongestEscapeDelayMs;
  return std::min(value, kLongestEscapeDelayMs);
}

}  // namespace dos
