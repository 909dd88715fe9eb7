// The figure of several rounds: the median, which one round disturbed by the machine cannot move,
// and the spread of the rounds around it, which says how far the figure can be trusted.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace bench {

inline double Median(std::vector<double> values) {
  if (values.empty()) throw std::invalid_argument("a median of no rounds");
  std::ranges::sort(values);
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The median of the rounds and their quartiles: half of the rounds lie between low and high, so
// that a wide spread marks a figure the machine's load has shaken, while one slow round moves
// neither end far.
struct Spread {
  double median = 0;
  double low = 0;   // the first quartile
  double high = 0;  // the third quartile
};

inline Spread SpreadOf(std::vector<double> values) {
  if (values.empty()) throw std::invalid_argument("a spread of no rounds");
  std::ranges::sort(values);
  const auto lower = std::vector<double>(values.begin(), values.begin() + static_cast<long>(values.size() / 2));
  const auto upper = std::vector<double>(values.end() - static_cast<long>(values.size() / 2), values.end());
  // One round is its own spread.
  if (lower.empty()) return {values.front(), values.front(), values.front()};
  return {Median(values), Median(lower), Median(upper)};
}

}  // namespace bench
