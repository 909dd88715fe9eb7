// What only Windows' runs of programs have: arguments outside code page 437.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "support/process.h"

namespace support {

// RunProcess with argv in UTF-8, as the user's text is on Windows, rather than code page 437:
// a name that the code page has no character for reaches the program's UTF-16 command line.
ProcessResult RunProcessUtf8(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                             std::chrono::milliseconds timeout);

}  // namespace support
