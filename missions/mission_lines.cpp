#include "missions/mission_lines.h"

#include <algorithm>
#include <cstdint>

#include "platform/files/byte_words.h"
#include "platform/files/dos_files.h"
#include "ui/text.h"

namespace {

char UpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool MatchesAt(std::string_view line, std::size_t at, std::string_view keyword) {
  for (std::size_t k = 0; k < keyword.size(); ++k) {
    if (UpperChar(line[at + k]) != keyword[k]) return false;
  }
  return true;
}

// Where keyword starts in line from `from` on, in any letter case, with no upper-case copy: the
// scan and the rewrites ask this of every line of every mission. The places its first letter
// stands in either case are found a word at a time, and only there is the rest compared.
// npos when nowhere.
std::size_t FindKeyword(std::string_view line, std::string_view keyword, std::size_t from = 0) {
  if (keyword.empty() || keyword.size() > line.size()) return std::string::npos;
  const std::size_t last = line.size() - keyword.size();  // the last place it could start
  if (line.size() < dos::kWordBytes) {
    for (std::size_t i = from; i <= last; ++i) {
      if (MatchesAt(line, i, keyword)) return i;
    }
    return std::string::npos;
  }
  // Bit 5 set on both sides: a letter matches in both cases, anything else maybe once more,
  // which the comparison then rules out.
  const char first = static_cast<char>(keyword.front() | 0x20);
  for (std::size_t i = from; i <= last; i += dos::kWordBytes) {
    // The last word ends with the line and so may begin among bytes already looked at.
    const std::size_t word = std::min(i, line.size() - dos::kWordBytes);
    for (std::uint64_t marks = dos::MarkBytes(dos::LowerLetters(dos::LoadWord(line.data() + word)), first);
         marks != 0; marks = dos::DropFirstMark(marks)) {
      const std::size_t at = word + dos::FirstMarked(marks);
      if (at > last) return std::string::npos;
      if (at >= i && MatchesAt(line, at, keyword)) return at;
    }
  }
  return std::string::npos;
}

}  // namespace

bool HasKeyword(std::string_view line, std::string_view keyword) {
  return FindKeyword(line, keyword) != std::string::npos;
}

// "CONTROLLER " once, then what follows it, for both forms.
bool IsPlayerLine(std::string_view line) {
  constexpr std::string_view kController = "CONTROLLER ";
  for (std::size_t at = FindKeyword(line, kController); at != std::string::npos;
       at = FindKeyword(line, kController, at + 1)) {
    const std::string_view rest = line.substr(at + kController.size(), 3);
    if (rest == "128" || rest == "$80") return true;
  }
  return false;
}

// Without a copy of the line: the rewrites ask it of every line of a mission.
bool IsBareKeyword(std::string_view line, std::string_view keyword) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return keyword.empty();
  const std::string_view word = line.substr(first, line.find_last_not_of(' ') - first + 1);
  return std::ranges::equal(word, keyword, [](char c, char k) { return UpperChar(c) == k; });
}

std::size_t TypeKeywordAt(std::string_view line) { return FindKeyword(line, "TYPE"); }

std::string TypeText(std::string_view line) {
  const std::string upper = UpperText(std::string(line));
  const std::size_t at = upper.find("TYPE");
  if (at == std::string::npos) return {};
  const std::size_t from = std::min(at + 5, upper.size());
  return TrimSpaces(ReplaceAll(upper.substr(from), ".PT", ""));
}

std::string_view SeenPart(const std::string& line) { return std::string_view(line).substr(0, dos::kMaxLineLength); }
