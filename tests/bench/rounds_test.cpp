/*
 * Checks how timings taken in rounds become a median with quartiles, how several sides are run in
 * turn and compared, and how the result is printed and read back. Fixed numbers and counters stand
 * in for a clock, so the expected values can be worked out by hand. A Spread is written median
 * first, then the lower and the upper quartile.
 */
#include "bench/rounds.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/rounds_line.h"

namespace {

struct SpreadCase {
  std::vector<double> rounds;
  bench::Spread expected;
};

TEST(SpreadOf, GivesTheMedianAndTheQuartilesOfRoundsInAnyOrder) {
  // The quartiles are the medians of the lower and upper halves of the sorted rounds, an odd count
  // leaving its middle round out of both. So 1, 2, 3, 4 gives 1.5 and 3.5, while 1, 3, 5 gives 1
  // and 5; a single round is all three values.
  const std::vector<SpreadCase> cases = {
      {{3}, {3, 3, 3}},
      {{5, 1, 3}, {3, 1, 5}},
      {{4, 1, 3, 2}, {2.5, 1.5, 3.5}},
      // One slow round moves neither the median nor the third quartile far.
      {{1, 2, 3, 100, 4, 5, 6, 7}, {4.5, 2.5, 6.5}},
  };
  for (const SpreadCase& c : cases) {
    const bench::Spread spread = bench::SpreadOf(c.rounds);
    EXPECT_DOUBLE_EQ(spread.median, c.expected.median) << c.rounds.size() << " rounds";
    EXPECT_DOUBLE_EQ(spread.low, c.expected.low) << c.rounds.size() << " rounds";
    EXPECT_DOUBLE_EQ(spread.high, c.expected.high) << c.rounds.size() << " rounds";
  }
  EXPECT_THROW((void)bench::SpreadOf({}), std::invalid_argument);
}

TEST(RatioSpread, PairsTheRoundsSoThatAMachineSlowForOneRoundLeavesTheRatio) {
  // The third round ran ten times slower on both sides.
  const bench::Spread ratio = bench::RatioSpread({2, 2, 20, 2, 2}, {1, 1, 10, 1, 1});
  // Each round is divided by its partner before the spread is taken: 20 / 10 is 2 like the others.
  EXPECT_DOUBLE_EQ(ratio.median, 2);
  EXPECT_DOUBLE_EQ(ratio.low, 2);
  EXPECT_DOUBLE_EQ(ratio.high, 2);
  EXPECT_THROW((void)bench::RatioSpread({1, 2}, {1}), std::invalid_argument);
}

TEST(InterleavedRounds, RunsEverySideOnceARoundInTheOrderGiven) {
  std::string order;
  double next = 0;
  // The sides share the log and the counter by reference, so each value tells when its call was
  // made. The name is copied, since the parameter is gone once the outer lambda returns.
  const auto side = [&](char name) {
    return [&, name] {
      order += name;
      return ++next;
    };
  };
  const std::vector<std::vector<double>> rounds = bench::InterleavedRounds(3, {side('a'), side('b'), side('c')});
  EXPECT_EQ(order, "abcabcabc");
  // Grouped by side, not by round: a is called first, fourth and seventh.
  EXPECT_EQ(rounds, (std::vector<std::vector<double>>{{1, 4, 7}, {2, 5, 8}, {3, 6, 9}}));
  EXPECT_THROW((void)bench::InterleavedRounds(0, {side('a')}), std::invalid_argument);
  EXPECT_THROW((void)bench::InterleavedRounds(3, {}), std::invalid_argument);
}

TEST(CompareRounds, GivesBothSidesAndTheirRatioRoundByRound) {
  double program = 0;
  double reference = 10;
  const bench::Compared compared = bench::CompareRounds(
      3, [&] { return program += 2; }, [&] { return reference -= 1; });
  // Rounds of 2, 4, 6 against 9, 8, 7.
  EXPECT_DOUBLE_EQ(compared.program.median, 4);
  EXPECT_DOUBLE_EQ(compared.reference.median, 8);
  // The ratios are 2/9, 4/8 and 6/7; with three rounds the quartiles are the outer two.
  EXPECT_DOUBLE_EQ(compared.ratio.median, 0.5);
  EXPECT_DOUBLE_EQ(compared.ratio.low, 2.0 / 9);
  EXPECT_DOUBLE_EQ(compared.ratio.high, 6.0 / 7);
}

TEST(Shown, PrintsTheMedianWithTheQuartilesInBrackets) {
  // Each number picks its own precision: two decimals below 10, none above, with commas between
  // thousands.
  EXPECT_EQ(bench::Shown({4.914, 4.62, 5.3}, "ms"), "4.91 ms (4.62-5.30)");
  EXPECT_EQ(bench::Shown({1234.4, 999.6, 1234567}, "us"), "1,234 us (1,000-1,234,567)");
  EXPECT_EQ(bench::Shown({12, 10, 100}, "us"), "12 us (10-100)");
  EXPECT_EQ(bench::Shown({0, 0, 1}, ""), "0.00 (0.00-1.00)");
  EXPECT_EQ(bench::ShownRatio({1.084, 1.02, 1.15}), "1.08x (1.02-1.15)");
  // The timings in another unit; the ratio, of the rounds, as it was.
  EXPECT_EQ(bench::ShownCompared({{12400, 12000, 13000}, {10000, 9000, 11000}, {1.25, 1.2, 1.3}}, 1e-3, "ms", "copy"),
            "12 ms (12-13), copy 10 ms (9.00-11): 1.25x (1.20-1.30)");
}

TEST(RoundsLine, ReadsBackWhatAProgramPrintedWithItsUnit) {
  const bench::Spread spread{1234.5678, 0.25, 98765.4321};
  for (const char* unit : {"us per file", ""}) {
    const std::optional<bench::ReadLine> read = bench::ReadRoundsLine(bench::RoundsLine("RestoreRun", spread, unit),
                                                                      "RestoreRun");
    ASSERT_TRUE(read.has_value()) << unit;
    // Three decimals are printed, so 1234.5678 comes back as 1234.568.
    EXPECT_NEAR(read->spread.median, spread.median, 1e-3);
    EXPECT_NEAR(read->spread.low, spread.low, 1e-3);
    EXPECT_NEAR(read->spread.high, spread.high, 1e-3);
    EXPECT_EQ(read->unit, unit);
  }
  // Label and colon are padded to 16 columns, and an empty unit leaves no trailing space.
  EXPECT_EQ(bench::RoundsLine("ratio", {1.05, 1.01, 1.1}, ""), "ratio:          1.050 (1.010-1.100)");
}

TEST(ComparedLines, ScalesTheTimingsButNotTheRatioOfTheRounds) {
  const std::string lines =
      bench::ComparedLines("ScanPilots", {{400, 200, 600}, {100, 50, 150}, {4, 3, 5}}, 0.5, "us per file");
  EXPECT_EQ(lines,
            "ScanPilots:     200.000 (100.000-300.000) us per file\n"
            "minimal reader: 50.000 (25.000-75.000) us per file\n"
            "ratio:          4.000 (3.000-5.000)\n");
}

TEST(RoundsLine, ReadsNothingFromAnotherLabelOrALineWithoutItsBrackets) {
  const std::string line = bench::RoundsLine("ScanMissions", {1, 1, 2}, "us per scan");
  EXPECT_FALSE(bench::ReadRoundsLine(line, "ScanPilots"));
  EXPECT_FALSE(bench::ReadRoundsLine(line, "Scan"));  // a label that only begins the line's
  // In turn: no brackets, one quartile, no median, an unclosed bracket, nothing after the label.
  for (const char* bad : {"ratio: 1.05", "ratio: 1.05 (1.01)", "ratio: (1-2)", "ratio: 1.05 (1.01-1.10", "ratio:"}) {
    EXPECT_FALSE(bench::ReadRoundsLine(bad, "ratio")) << bad;
  }
}

TEST(Scaled, TurnsASpreadPerFileIntoOnePerScan) {
  const bench::Spread scan = bench::Scaled({2, 1, 3}, 200);
  EXPECT_DOUBLE_EQ(scan.median, 400);
  EXPECT_DOUBLE_EQ(scan.low, 200);
  EXPECT_DOUBLE_EQ(scan.high, 600);
}

}  // namespace
