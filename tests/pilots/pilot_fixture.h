// Pilot files as the tests want them: the project's pilot file maker with defaults that make a
// plain alive pilot, and any length, for the files too short to be listed.
#pragma once

#include <cstdint>
#include <string>

#include "tests/support/temp_dir.h"

namespace test {

struct Pilot {
  std::string id = "001";
  std::string name = "Maverick";  // 29 characters and more: no terminator
  std::string campaign = "KYR";
  std::uint8_t status = 1;
  std::uint8_t mission = 0;  // the index, from 0
  std::uint8_t failures = 0;
  std::size_t size = 8122;  // the shortest file that is listed
};

std::string PilotBytes(const Pilot& pilot);
std::string PilotFileName(const Pilot& pilot);  // PLTnnn.P
void WritePilot(const TempDir& dir, const Pilot& pilot);

}  // namespace test
