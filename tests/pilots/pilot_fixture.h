// Pilot files made by the tests: every byte the utility does not own holds a pattern, so a
// change anywhere but in the byte a cheat writes shows.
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
  std::size_t size = 8122;
};

std::string PilotBytes(const Pilot& pilot);
std::string PilotFileName(const Pilot& pilot);  // PLTnnn.P
void WritePilot(const TempDir& dir, const Pilot& pilot);

}  // namespace test
