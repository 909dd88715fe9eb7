#include "bench/rounds.h"

#include <stdexcept>

#include "bench/figure_table.h"

namespace bench {

namespace {

std::string Number(double value) {
  if (value < 10) return Printed("%.2f", value);
  const std::string digits = Printed("%.0f", value);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

}  // namespace

std::vector<std::vector<double>> InterleavedRounds(int rounds, const std::vector<Timed>& sides) {
  if (rounds <= 0 || sides.empty()) throw std::invalid_argument("interleaved rounds need a round and a side");
  std::vector<std::vector<double>> timings(sides.size());
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t side = 0; side < sides.size(); ++side) timings[side].push_back(sides[side]());
  }
  return timings;
}

Spread RatioSpread(const std::vector<double>& program, const std::vector<double>& reference) {
  if (program.size() != reference.size()) throw std::invalid_argument("a ratio of rounds that do not pair");
  std::vector<double> ratios;
  for (std::size_t round = 0; round < program.size(); ++round) ratios.push_back(program[round] / reference[round]);
  return SpreadOf(ratios);
}

Compared CompareRounds(int rounds, const Timed& program, const Timed& reference) {
  const std::vector<std::vector<double>> timings = InterleavedRounds(rounds, {program, reference});
  return {SpreadOf(timings[0]), SpreadOf(timings[1]), RatioSpread(timings[0], timings[1])};
}

std::string Shown(const Spread& spread, const char* unit) {
  const std::string after = *unit == '\0' ? "" : std::string(" ") + unit;
  return Number(spread.median) + after + " (" + Number(spread.low) + "-" + Number(spread.high) + ")";
}

std::string ShownRatio(const Spread& ratio) {
  return Printed("%.2fx (%.2f-%.2f)", ratio.median, ratio.low, ratio.high);
}

std::string ShownCompared(const Compared& compared, double scale, const char* unit, std::string_view reference) {
  return Shown(Scaled(compared.program, scale), unit) + ", " + std::string(reference) + " " +
         Shown(Scaled(compared.reference, scale), unit) + ": " + ShownRatio(compared.ratio);
}

Spread Scaled(const Spread& spread, double factor) {
  return {spread.median * factor, spread.low * factor, spread.high * factor};
}

}  // namespace bench
