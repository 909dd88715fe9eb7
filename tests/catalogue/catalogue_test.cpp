#include "catalogue/tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace catalogue {
namespace {

bool IsUpperOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

TEST(AircraftCodes, AreUniqueShortUpperCaseWords) {
  ASSERT_EQ(AircraftCodes.size(), 82u);
  std::set<std::string_view> seen;
  for (std::size_t i = 0; i < AircraftCodes.size(); ++i) {
    const std::string_view code = AircraftCodes[i];
    SCOPED_TRACE("row " + std::to_string(i + 1) + " \"" + std::string(code) + "\"");
    EXPECT_FALSE(code.empty());
    EXPECT_LE(code.size(), 7u);
    for (const char c : code) {
      EXPECT_TRUE(IsUpperOrDigit(c)) << "character '" << c << "'";
    }
    EXPECT_TRUE(seen.insert(code).second) << "occurs twice";
  }
}

// A description that slipped by a column, or a designation that lost its padding, shows here.
TEST(AircraftNames, HoldTheDesignationInColumnsOneToNineAndTheDescriptionAfter) {
  ASSERT_EQ(AircraftNames.size(), 82u);
  for (std::size_t i = 0; i < AircraftNames.size(); ++i) {
    const std::string_view name = AircraftNames[i];
    SCOPED_TRACE("row " + std::to_string(i + 1) + " \"" + std::string(name) + "\"");
    ASSERT_GT(name.size(), 9u);
    EXPECT_LE(name.size(), 30u);
    const std::string_view field = name.substr(0, 9);
    const std::size_t end = field.find(' ');
    ASSERT_NE(end, std::string_view::npos) << "designation fills all nine columns";
    EXPECT_GE(end, 1u);
    EXPECT_LE(end, 7u);
    EXPECT_EQ(field.find_first_not_of(' ', end), std::string_view::npos)
        << "designation followed by anything but spaces";
    EXPECT_NE(name[9], ' ') << "description does not start in column 10";
    EXPECT_NE(name.back(), ' ');
  }
}

struct AircraftRowCase {
  int Row;
  std::string_view Code;
  std::string_view Name;
};

// Rows from every stretch of the table, each looked up by its code, so that a row dropped or
// doubled anywhere shifts one of them.
constexpr AircraftRowCase kAircraftSpotChecks[] = {
    {1, "A6", "A-6E     Intruder"},
    {2, "A7", "A-7E     Corsair II"},
    {4, "AC130", "AC-130U  Spectre"},
    {8, "B52", "B-52G    Stratofortess"},
    {14, "DRNA1", "Drone    Drone, Attack #1"},
    {19, "DRNR2", "Drone    Drone, Recon #2"},
    {24, "E2000", "EF-2000  EuroFighter 2000"},
    {25, "F4E", "F-4D     Phantom (desert)"},
    {38, "F18", "F/A-18   Hornet"},
    {39, "F22", "F-22     ..."},
    {41, "GAZ", "Gazelle  Gazelle"},
    {44, "TIGRE", "Tigre    HAC Tigre"},
    {57, "M2000E", "M-2000   Mirage 2000 (desert)"},
    {60, "RAFALEE", "Rafale   Rafale C (desert)"},
    {62, "SEAHAR", "SeaHar   Sea Harrier FRS.Mk 2"},
    {73, "F29", "X-29     X-29 FSW"},
    {74, "F31", "X-31     X-31 EFM"},
    {78, "ASTOVL", "X-32     X-32 ASTOVL"},
    {81, "ASTOVLV", "X-32     X-32 ASTOVL (snow)"},
    {82, "YAK141", "Yak-141  Freestyle"},
};

TEST(AircraftRow, FindsEachSpotCheckedRowWithItsName) {
  for (const AircraftRowCase& c : kAircraftSpotChecks) {
    SCOPED_TRACE(std::string(c.Code));
    const int row = AircraftRow(c.Code);
    ASSERT_EQ(row, c.Row);
    EXPECT_EQ(AircraftNames[static_cast<std::size_t>(row - 1)], c.Name);
  }
}

TEST(AircraftRow, GivesEveryCodeItsOwnRow) {
  for (std::size_t i = 0; i < AircraftCodes.size(); ++i) {
    EXPECT_EQ(AircraftRow(AircraftCodes[i]), static_cast<int>(i) + 1) << AircraftCodes[i];
  }
}

TEST(AircraftRow, MatchesOnlyTheWholeCodeExactly) {
  static_assert(AircraftRow("YAK141") == 82);
  for (const std::string_view code : {"", "yak141", "Yak141", "F3", "F31 ", " F31", "F31.PT",
                                      "RAFALEEX", "ASTOVLX"}) {
    EXPECT_EQ(AircraftRow(code), 0) << '"' << code << '"';
  }
  EXPECT_EQ(AircraftRow("F31"), 74);
  EXPECT_EQ(AircraftRow("F31E"), 75);
}

struct CampaignCase {
  ListKind Kind;
  std::size_t Size;
  std::string_view First;
  std::string_view Middle;  // title 10: the first without a leading space
  std::string_view Last;
};

constexpr CampaignCase kCampaigns[] = {
    {ListKind::CampaignK, 35, " 1. S.O.S.", "10. BLOWBOATS", "35. FANGS OUT"},
    {ListKind::CampaignDefault, 50, " 1. Yeltsin", "10. Sea sweep", "50. Sierra Hotel"},
    {ListKind::CampaignE, 40, " 1. HOURGLASS", "10. RED SEA", "40. HOMECOMING"},
    {ListKind::CampaignR, 40, " 1. TROUBLESHOOTER", "10. STEEL DRANGONS", "40. LAST TANGO"},
};

TEST(CampaignTitles, HaveTheirSizesAndEnds) {
  for (const CampaignCase& c : kCampaigns) {
    SCOPED_TRACE("list kind " + std::to_string(static_cast<int>(c.Kind)));
    const auto titles = CampaignTitles(c.Kind);
    ASSERT_EQ(titles.size(), c.Size);
    EXPECT_EQ(titles.front(), c.First);
    EXPECT_EQ(titles[9], c.Middle);
    EXPECT_EQ(titles.back(), c.Last);
  }
}

// The number must match the position, so a title lost or doubled in the middle shows up even
// when the count still comes out right.
TEST(CampaignTitles, AreNumberedInOrderAndFitTwentyFiveColumns) {
  for (const CampaignCase& c : kCampaigns) {
    const auto titles = CampaignTitles(c.Kind);
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < titles.size(); ++i) {
      const std::string_view title = titles[i];
      SCOPED_TRACE("list kind " + std::to_string(static_cast<int>(c.Kind)) + " \"" + std::string(title) + "\"");
      const std::size_t n = i + 1;
      const std::string number = (n < 10 ? " " : "") + std::to_string(n) + ". ";
      ASSERT_GT(title.size(), number.size());
      EXPECT_LE(title.size(), 25u);
      EXPECT_EQ(title.substr(0, 4), number);
      const std::string_view name = title.substr(4);
      EXPECT_NE(name.front(), ' ');
      EXPECT_NE(name.back(), ' ');
      EXPECT_TRUE(names.insert(name).second) << "mission name occurs twice";
    }
  }
}

TEST(CampaignTitles, KeepTheMissionNamesAsTheGameSpellsThem) {
  EXPECT_EQ(CampaignTitlesK[8], " 9. HARM'S WAY");
  EXPECT_EQ(CampaignTitlesK[17], "18. ROCK 'N' ROLL");
  EXPECT_EQ(CampaignTitlesDefault[13], "14. Dead in the water");
  EXPECT_EQ(CampaignTitlesDefault[40], "41. Guns of Sevastopol");
  EXPECT_EQ(CampaignTitlesE[30], "31. DIVINE RETRIBUTION");
  EXPECT_EQ(CampaignTitlesE[36], "37. SHEIK 'N' BAKE");
  EXPECT_EQ(CampaignTitlesR[21], "22. WORKER'S PARADISE");
  EXPECT_EQ(CampaignTitlesR[31], "32. GONE FISHIN'");
}

TEST(CampaignTitles, AreEmptyForKindsThatShowNoCampaign) {
  // 0, 8 and 255 stand for a kind that only a cast could make.
  for (const int kind : {0, 2, 4, 5, 8, 255}) {
    EXPECT_TRUE(CampaignTitles(static_cast<ListKind>(kind)).empty()) << "list kind " << kind;
  }
}

TEST(CampaignListKind, ComparesTheFirstCharacterExactly) {
  constexpr ListKind kDefault = ListKind::CampaignDefault;
  const std::pair<char, ListKind> cases[] = {
      {'K', ListKind::CampaignK}, {'E', ListKind::CampaignE}, {'R', ListKind::CampaignR},
      {'k', kDefault}, {'e', kDefault}, {'r', kDefault}, {'A', kDefault}, {' ', kDefault}, {'\0', kDefault},
      {'\xCB', kDefault},
  };
  for (const auto& [first, kind] : cases) {
    EXPECT_EQ(CampaignListKind(first), kind) << "first character " << static_cast<int>(first);
  }
  EXPECT_EQ(CampaignTitles(CampaignListKind('k')).size(), 50u);
  EXPECT_EQ(CampaignTitles(CampaignListKind('K')).size(), 35u);
}

}  // namespace
}  // namespace catalogue
