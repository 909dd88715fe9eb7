#include "pilots/pilot_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/pilots/pilot_fixture.h"

namespace pilots {
namespace {

PilotBlock BlockAt(const std::string& bytes, std::size_t offset) {
  PilotBlock block{};
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), block.size(), block.begin());
  return block;
}

std::string LineOf(const test::Pilot& pilot) {
  const std::string bytes = test::PilotBytes(pilot);
  return RosterLine(pilot.id, BlockAt(bytes, 0), BlockAt(bytes, 3468), BlockAt(bytes, 8072));
}

struct RosterCase {
  const char* what;
  test::Pilot pilot;
  std::string line;
};

TEST(RosterLine, FromThePilotFileFields) {
  const std::string pad(16, ' ');  // "Maverick" in 24 columns
  const RosterCase cases[] = {
      {"no mission", {.status = 0, .mission = 7}, "001  Maverick" + pad + "  -        -       -"},
      {"alive", {.status = 1, .mission = 4}, "001  Maverick" + pad + "  KYR 05   -       -"},
      {"missing", {.status = 2}, "001  Maverick" + pad + "  KYR 01   MIA     -"},
      {"killed", {.status = 3}, "001  Maverick" + pad + "  KYR 01   KIA     -"},
      {"busted", {.status = 4}, "001  Maverick" + pad + "  KYR 01   busted  -"},
      {"status 5", {.status = 5}, "001  Maverick" + pad + "  KYR 01   ?       -"},
      {"status 255", {.status = 255}, "001  Maverick" + pad + "  KYR 01   ?       -"},
      {"mission index 99", {.mission = 99}, "001  Maverick" + pad + "  KYR 00   -       -"},
      {"mission index 255", {.mission = 255}, "001  Maverick" + pad + "  KYR 56   -       -"},
      {"one failure", {.failures = 1}, "001  Maverick" + pad + "  KYR 01   -       1"},
      {"ten failures", {.failures = 10}, "001  Maverick" + pad + "  KYR 01   -       :"},
      {"empty name", {.name = ""}, "001  " + std::string(24, ' ') + "  KYR 01   -       -"},
      {"24 characters", {.name = "ABCDEFGHIJKLMNOPQRSTUVWX"}, "001  ABCDEFGHIJKLMNOPQRSTUVWX  KYR 01   -       -"},
      {"29 without terminator", {.name = "ABCDEFGHIJKLMNOPQRSTUVWXYZ123"},
       "001  ABCDEFGHIJKLMNOPQRSTUVWX  KYR 01   -       -"},
      {"identifier of letters", {.id = "XYZ", .campaign = "E01"}, "XYZ  Maverick" + pad + "  E01 01   -       -"},
  };
  for (const RosterCase& c : cases) {
    const std::string line = LineOf(c.pilot);
    EXPECT_EQ(line, c.line) << c.what;
    EXPECT_EQ(line.size(), 49u) << c.what;
  }
}

TEST(RosterLine, NameBytesAreTakenAsTheyAre) {
  const std::string line = LineOf({.name = std::string("\r\n\x1b\xFF", 4)});
  EXPECT_EQ(line.substr(5, 4), std::string("\r\n\x1b\xFF", 4));
  EXPECT_EQ(line.size(), 49u);
}

}  // namespace
}  // namespace pilots
