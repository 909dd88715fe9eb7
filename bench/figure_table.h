// The one table the benchmark prints: a row per figure, its goal beside it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace bench {

struct Figure {
  std::string name;
  std::string measured;
  std::string goal;     // "-" where there is none
  std::string verdict;  // "met", "MISSED ...", "n/a ..." or "-"
};

void PrintTable(const std::vector<Figure>& figures);

// printf into a string, for the measured values.
template <typename... Args>
std::string Printed(const char* format, Args... args) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

}  // namespace bench
