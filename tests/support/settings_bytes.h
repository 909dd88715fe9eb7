// The settings file as the tests write and expect it, built byte by byte here rather than by the
// program's own encoder, so that a wrong encoding shows.
#pragma once

#include <string>

namespace test {

// The 15 bytes of VAZIZIR.DAT.
std::string SettingsBytes(const std::string& pilot, const std::string& mission, int menuLine, bool resume);

}  // namespace test
