// The keywords of a mission's lines, in any letter case and anywhere in the line: found a word of
// eight bytes at a time, so at the ends of a line, across the border of two words and in lines
// shorter than a word; bytes that only look like a keyword's letters to a word's operations
// (one bit apart) never match.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "missions/mission_lines.h"

namespace missions {
namespace {

struct KeywordRow {
  std::string line;
  std::string_view keyword;
  bool found;
};

TEST(MissionLinesTest, KeywordsAreFoundAnywhereInAnyCase) {
  const KeywordRow rows[] = {
      {"TYPE", "TYPE", true},
      {"type", "TYPE", true},
      {"  tYpE F16.PT", "TYPE", true},
      {"TYP", "TYPE", false},
      {"", "TYPE", false},
      {"abcdefgTYPE", "TYPE", true},          // across the border of two words
      {"abcdefghijklmnopTYPE", "TYPE", true},  // the last word overlaps the one before it
      {"abcdefghijklmnoTYP", "TYPE", false},
      {"TTTTTTTTTTTTTTTTTYPE", "TYPE", true},
      {"tttttttttttttttttype", "TYPE", true},
      {"\x14YPE and \xd4YPE", "TYPE", false},  // 'T' one bit off, in both halves of a byte
      {"\x0eSECTION 1", ".SECTION 1", false},  // '.' with bit 5 cleared
      {"\x0e.section 1", ".SECTION 1", true},
      {"x.SECTION 12", ".SECTION 1", true},
      {"TEXTFORMAT", "TEXTFORMAT", true},
      {"; textformat follows", "TEXTFORMAT", true},
      {"TEXTFORMA", "TEXTFORMAT", false},
  };
  for (const KeywordRow& row : rows) {
    SCOPED_TRACE(row.line + " / " + std::string(row.keyword));
    EXPECT_EQ(HasKeyword(row.line, row.keyword), row.found);
  }
}

TEST(MissionLinesTest, TheTypeKeywordsPlace) {
  EXPECT_EQ(TypeKeywordAt("  TYPE F16.PT"), 2u);
  EXPECT_EQ(TypeKeywordAt("TYPETYPE"), 0u);
  EXPECT_EQ(TypeKeywordAt("0123456789type"), 10u);
  EXPECT_EQ(TypeKeywordAt("TYP E"), std::string::npos);
}

struct PlayerRow {
  std::string line;
  PlayerSearchLine kind;
};

// What the scan's search for the player's aircraft makes of a line, beside IsPlayerLine, which
// the rewrites ask: a player line outranks a type keyword wherever the two stand.
TEST(MissionLinesTest, PlayerAndTypeLines) {
  const PlayerRow rows[] = {
      {"  CONTROLLER 128", PlayerSearchLine::Player},
      {"controller $80", PlayerSearchLine::Player},
      {"CONTROLLER 1280", PlayerSearchLine::Player},
      {"CONTROLLER 12", PlayerSearchLine::Other},
      {"CONTROLLER  128", PlayerSearchLine::Other},
      {"CONTROLLER 3", PlayerSearchLine::Other},
      {"CONTROLLER 3 CONTROLLER 128", PlayerSearchLine::Player},
      {"TYPE A10.PT CONTROLLER 128", PlayerSearchLine::Player},
      {"CONTROLLER 128 TYPE A10.PT", PlayerSearchLine::Player},
      {"  TYPE MIG29.PT", PlayerSearchLine::Type},
      {"CONTROLLER 3 type", PlayerSearchLine::Type},
      {"OBJECT 12", PlayerSearchLine::Other},
      {"", PlayerSearchLine::Other},
      {"ct", PlayerSearchLine::Other},
      {"\x03ONTROLLER 128", PlayerSearchLine::Other},
  };
  for (const PlayerRow& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(KindForPlayerSearch(row.line), row.kind);
    EXPECT_EQ(IsPlayerLine(row.line), row.kind == PlayerSearchLine::Player);
  }
}

}  // namespace
}  // namespace missions
