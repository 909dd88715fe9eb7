// What a test on Windows can ask of the Linux system beneath Wine, where it runs under Wine: the
// files there are Linux's, and some of what Windows can make (a symbolic link) Wine makes only
// from that side.
#pragma once

#include <string>
#include <vector>

namespace support {

// Whether this process runs under Wine rather than on Windows.
[[nodiscard]] bool UnderWine();

// The Linux name of a Windows path under Wine (whether or not anything is there yet).
[[nodiscard]] std::string WineUnixName(const std::string& path);

// Runs one command by Linux's sh -c, with args as its "$1", "$2", ..., to its end; its exit
// status.
[[nodiscard]] int RunUnderWineSh(const std::string& command, const std::vector<std::string>& args);

}  // namespace support
