// The figure of several rounds: the median, which one round disturbed by the machine cannot move.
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

}  // namespace bench
