// Other programs run to their end, with their standard output kept.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct ChildResult {
  bool exitedWithZero = false;
  std::string output;
};

// argv[0] is looked up on PATH. A quiet child's standard error goes nowhere.
ChildResult RunChild(const std::vector<std::string>& argv, bool quiet = false);

}  // namespace bench
