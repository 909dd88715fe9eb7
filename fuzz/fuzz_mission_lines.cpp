// The mission script's line rules on any line, against the models: keywords found whatever the
// letter case and where the type keyword stands, bare keywords, player lines, what the scan's
// search for the player's aircraft makes of a line, and the type text, which stays within 80
// characters.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "missions/mission_lines.h"

namespace {

// The keywords the program looks for, and one in lower case, which no line holds once it is read
// in capitals. Never an empty one: the program asks for none.
constexpr std::string_view kKeywords[] = {"TEXTFORMAT",     ".SECTION 1",     ".SECTION 2", "TYPE", "SELECTPLANE",
                                          "CONTROLLER 128", "CONTROLLER $80", "BRIEF",      "type"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view keyword = kKeywords[data[0] % std::size(kKeywords)];
  const std::string line(fuzz::AsText(data + 1, size - 1));

  fuzz::Check(missions::HasKeyword(line, keyword) == fuzz::ModelHasKeyword(line, keyword),
              "HasKeyword differs from the model", line);
  fuzz::Check(missions::IsBareKeyword(line, keyword) == (fuzz::ModelTrim(fuzz::ModelUpper(line)) == keyword),
              "IsBareKeyword differs from the model", line);
  fuzz::Check(!missions::IsBareKeyword(line, keyword) || missions::HasKeyword(line, keyword),
              "a bare keyword that is not in its line", line);
  fuzz::Check(missions::IsPlayerLine(line) == (fuzz::ModelHasKeyword(line, "CONTROLLER 128") ||
                                     fuzz::ModelHasKeyword(line, "CONTROLLER $80")),
              "IsPlayerLine differs from the model", line);
  const bool player = missions::IsPlayerLine(line);
  const missions::PlayerSearchLine expected = player                                ? missions::PlayerSearchLine::Player
                                              : fuzz::ModelHasKeyword(line, "TYPE") ? missions::PlayerSearchLine::Type
                                                                                    : missions::PlayerSearchLine::Other;
  fuzz::Check(missions::KindForPlayerSearch(line) == expected, "KindForPlayerSearch differs from the model", line);
  fuzz::Check(missions::TypeKeywordAt(line) == fuzz::ModelUpper(line).find("TYPE"),
              "TypeKeywordAt differs from the model", line);

  const std::string type = missions::TypeText(line);
  fuzz::Check(type.size() <= 80, "TypeText longer than 80", line);
  fuzz::Check(type == fuzz::ModelTypeText(line), "TypeText differs from the model", line + " -> " + type);
  fuzz::Check(type.find(".PT") == std::string::npos, "TypeText keeps a .PT", line);
  fuzz::Check(type.empty() || (type.front() != ' ' && type.back() != ' '), "TypeText not trimmed", line);
  fuzz::Check(type == fuzz::ModelUpper(type), "TypeText not in capitals", line);
  fuzz::Check(missions::HasKeyword(line, "TYPE") || type.empty(), "TypeText of a line without TYPE", line);
  return 0;
}
