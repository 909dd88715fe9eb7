// Pilot files made by the project itself, for the demo directory, the end-to-end tests and the
// scan benchmark. The offsets are written down here from the file format rather than taken from
// the program, so a test built on these files also catches a wrong offset in the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pilots {

struct PilotFile {
  std::string id;        // three characters: the file is PLT + id + .P
  std::string name;      // 29 characters or more fill the name field with no terminator
  std::string campaign;  // three characters; the first selects the campaign (K, E, R or other)
  std::uint8_t status = 1;
  std::uint8_t missionIndex = 0;  // from 0
  std::uint8_t failures = 0;
};

// A little longer than the last block the scan reads, as the game's own files hold more.
constexpr std::size_t kPilotFileSize = 8200;

constexpr std::size_t kNameAt = 1;
constexpr std::size_t kNameWidth = 29;
constexpr std::size_t kCampaignAt = 3468;
constexpr std::size_t kStatusAt = 3500;
constexpr std::size_t kMissionIndexAt = 3503;
constexpr std::size_t kFailuresAt = 8072;

std::string PilotFileName(const PilotFile& pilot);
// Every byte the utility does not own holds a non-zero pattern that differs from its
// neighbours, so any stray write shows; the name's terminator is the only zero.
std::string PilotFileBytes(const PilotFile& pilot);

}  // namespace pilots
