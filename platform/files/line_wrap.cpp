#include "platform/files/line_wrap.h"

#include <algorithm>

namespace dos {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// Every byte of UTF-8 but the continuation bytes of a character starts a column.
int Columns(std::string_view text) {
  return static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string_view WithoutLeadingSpaces(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

void WrapLine(std::string_view line, std::string& out) {
  while (Columns(line) > kLineColumns) {
    // The spaces of the indentation are no place to break: the first word comes first.
    const std::size_t firstWord = std::min(line.find_first_not_of(' '), line.size());
    std::size_t cut = line.find(' ', firstWord);
    if (cut == kNone) break;  // one word, whole
    for (std::size_t next = line.find(' ', cut + 1); next != kNone && Columns(line.substr(0, next)) <= kLineColumns;
         next = line.find(' ', next + 1)) {
      cut = next;
    }
    const std::string_view head = line.substr(0, cut);
    out += head.substr(0, head.find_last_not_of(' ') + 1);
    line = WithoutLeadingSpaces(line.substr(cut));
    // The spaces at the end of a line take no line of their own.
    if (line.empty()) return;
    out += '\n';
  }
  out += line;
}

}  // namespace

std::string WrapLines(std::string_view text) {
  std::string out;
  for (;;) {
    const std::size_t end = text.find('\n');
    WrapLine(text.substr(0, end), out);
    if (end == kNone) return out;
    out += '\n';
    text.remove_prefix(end + 1);
  }
}

}  // namespace dos
