#include "missions/mission_lines.h"

#include <algorithm>
#include <cstdint>

#include "platform/files/byte_words.h"
#include "platform/files/dos_files.h"
#include "ui/text.h"

namespace missions {

namespace {

char UpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

constexpr std::string_view kController = "CONTROLLER ";
constexpr std::string_view kType = "TYPE";

// Whether keyword stands at `at` in line, in any letter case.
bool MatchesAt(std::string_view line, std::size_t at, std::string_view keyword) {
  if (line.size() - at < keyword.size()) return false;
  for (std::size_t k = 0; k < keyword.size(); ++k) {
    if (UpperChar(line[at + k]) != keyword[k]) return false;
  }
  return true;
}

// "CONTROLLER 128" or "CONTROLLER $80" at `at`.
bool IsControllerAt(std::string_view line, std::size_t at) {
  if (!MatchesAt(line, at, kController)) return false;
  const std::string_view rest = line.substr(at + kController.size(), 3);
  return rest == "128" || rest == "$80";
}

// The places where a word, its letters in lower case, holds a keyword's first letter in either
// case: bit 5 set on both sides, a letter matches in both cases and anything else maybe once
// more, which the comparison after it rules out.
constexpr std::uint64_t FirstLetterMarks(std::uint64_t lower, char first) {
  return dos::MarkBytes(lower, static_cast<char>(first | 0x20));
}

// Calls visit with each place of line from `from` and before `end` that marks finds in its word,
// in order, until visit returns true; a line shorter than a word has every such place visited.
// The scan and the rewrites look through every line of every mission so, with no upper-case copy
// of it; visit compares what stands at the place, and so may see a few places too many.
template <typename Marks, typename Visit>
void VisitMarked(std::string_view line, std::size_t from, std::size_t end, Marks marks, Visit visit) {
  if (line.size() < dos::kWordBytes) {
    for (std::size_t at = from; at < end; ++at) {
      if (visit(at)) return;
    }
    return;
  }
  for (std::size_t i = from; i < end; i += dos::kWordBytes) {
    // The last word ends with the line and so may begin among bytes already looked at.
    const std::size_t word = std::min(i, line.size() - dos::kWordBytes);
    for (std::uint64_t found = marks(dos::LoadWord(line.data() + word)); found != 0; found = dos::DropFirstMark(found)) {
      const std::size_t at = word + dos::FirstMarked(found);
      if (at >= end) return;
      if (at >= i && visit(at)) return;
    }
  }
}

// Where keyword starts in line from `from` on, in any letter case; npos when nowhere.
std::size_t FindKeyword(std::string_view line, std::string_view keyword, std::size_t from = 0) {
  if (keyword.empty() || keyword.size() > line.size()) return std::string::npos;
  const std::size_t end = line.size() - keyword.size() + 1;
  std::size_t found = std::string::npos;
  VisitMarked(
      line, from, end, [first = keyword[0]](std::uint64_t word) { return FirstLetterMarks(dos::LowerLetters(word), first); },
      [&](std::size_t at) {
        if (!MatchesAt(line, at, keyword)) return false;
        found = at;
        return true;
      });
  return found;
}

}  // namespace

bool HasKeyword(std::string_view line, std::string_view keyword) {
  return FindKeyword(line, keyword) != std::string::npos;
}

bool IsPlayerLine(std::string_view line) {
  bool player = false;
  VisitMarked(
      line, 0, line.size(), [](std::uint64_t word) { return FirstLetterMarks(dos::LowerLetters(word), kController[0]); },
      [&](std::size_t at) { return player = IsControllerAt(line, at); });
  return player;
}

// The places of both keywords' first letters in one look at each byte; a player line later in
// the line outranks a type keyword before it.
PlayerSearchLine KindForPlayerSearch(std::string_view line) {
  bool type = false;
  bool player = false;
  VisitMarked(
      line, 0, line.size(),
      [](std::uint64_t word) {
        const std::uint64_t lower = dos::LowerLetters(word);
        return FirstLetterMarks(lower, kController[0]) | FirstLetterMarks(lower, kType[0]);
      },
      [&](std::size_t at) {
        if ((line[at] | 0x20) == (kType[0] | 0x20)) {
          type = type || MatchesAt(line, at, kType);
          return false;
        }
        return player = IsControllerAt(line, at);
      });
  if (player) return PlayerSearchLine::Player;
  return type ? PlayerSearchLine::Type : PlayerSearchLine::Other;
}

// Without a copy of the line: the rewrites ask it of every line of a mission.
bool IsBareKeyword(std::string_view line, std::string_view keyword) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return keyword.empty();
  const std::string_view word = line.substr(first, line.find_last_not_of(' ') - first + 1);
  return std::ranges::equal(word, keyword, [](char c, char k) { return UpperChar(c) == k; });
}

std::size_t TypeKeywordAt(std::string_view line) { return FindKeyword(line, kType); }

std::string TypeText(std::string_view line) {
  const std::string upper = ui::UpperText(std::string(line));
  const std::size_t at = upper.find("TYPE");
  if (at == std::string::npos) return {};
  const std::size_t from = std::min(at + 5, upper.size());
  return ui::TrimSpaces(ui::ReplaceAll(upper.substr(from), ".PT", ""));
}

std::string_view SeenPart(const std::string& line) { return std::string_view(line).substr(0, dos::kMaxLineLength); }

}  // namespace missions
