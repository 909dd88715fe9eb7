#include "bench/rounds.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct SpreadCase {
  std::vector<double> rounds;
  bench::Spread expected;
};

TEST(SpreadOf, GivesTheMedianAndTheQuartilesOfRoundsInAnyOrder) {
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
  EXPECT_DOUBLE_EQ(ratio.median, 2);
  EXPECT_DOUBLE_EQ(ratio.low, 2);
  EXPECT_DOUBLE_EQ(ratio.high, 2);
  EXPECT_THROW((void)bench::RatioSpread({1, 2}, {1}), std::invalid_argument);
}

TEST(InterleavedRounds, RunsEverySideOnceARoundInTheOrderGiven) {
  std::string order;
  double next = 0;
  const auto side = [&](char name) {
    return [&, name] {
      order += name;
      return ++next;
    };
  };
  const std::vector<std::vector<double>> rounds = bench::InterleavedRounds(3, {side('a'), side('b'), side('c')});
  EXPECT_EQ(order, "abcabcabc");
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
  EXPECT_DOUBLE_EQ(compared.ratio.median, 0.5);
  EXPECT_DOUBLE_EQ(compared.ratio.low, 2.0 / 9);
  EXPECT_DOUBLE_EQ(compared.ratio.high, 6.0 / 7);
}

TEST(Shown, PrintsTheMedianWithTheQuartilesInBrackets) {
  EXPECT_EQ(bench::Shown({4.914, 4.62, 5.3}, "ms"), "4.91 ms (4.62-5.30)");
  EXPECT_EQ(bench::Shown({1234.4, 999.6, 1234567}, "us"), "1,234 us (1,000-1,234,567)");
  EXPECT_EQ(bench::Shown({12, 10, 100}, "us"), "12 us (10-100)");
  EXPECT_EQ(bench::ShownRatio({1.084, 1.02, 1.15}), "1.08x (1.02-1.15)");
}

}  // namespace
