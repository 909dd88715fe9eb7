// The companion's command line on POSIX: main's argv is the words as the user typed them.
#include <string>
#include <vector>

#include "platform/process/process.h"

namespace dos::process {

std::vector<std::string> UserArguments(int argc, const char* const* argv) { return {argv, argv + argc}; }

}  // namespace dos::process
