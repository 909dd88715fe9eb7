// The few fields of a pilot file the utility touches, and the roster line made of them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pilots {

// The scan reads one 50-byte block at each of these offsets; a pilot file is listed only when it
// holds all three.
constexpr std::int64_t kNameBlockAt = 0;
constexpr std::int64_t kCampaignBlockAt = 3468;
constexpr std::int64_t kFailureBlockAt = 8072;
constexpr std::size_t kPilotBlockSize = 50;
using PilotBlock = std::array<std::uint8_t, kPilotBlockSize>;

// Offsets of the bytes the cheats write.
constexpr std::int64_t kPilotStatusAt = 3500;
constexpr std::int64_t kMissionIndexAt = 3503;
constexpr std::int64_t kFailureCountAt = kFailureBlockAt;

enum PilotStatus : std::uint8_t {
  kNoMission = 0,
  kAlive = 1,
  kMissingInAction = 2,
  kKilledInAction = 3,
  kBusted = 4,
};

// Columns of a roster line, from 1.
constexpr int kRosterMissionColumn = 32;
constexpr int kRosterMissionNumberColumn = 36;
constexpr int kRosterStatusColumn = 41;
constexpr int kRosterFailuresColumn = 49;

// "nnn  name (24)  KKK mm   status  f": 49 characters.
std::string RosterLine(std::string_view id, const PilotBlock& nameBlock, const PilotBlock& campaignBlock,
                       const PilotBlock& failureBlock);

// The status column's text for a status byte.
std::string_view StatusText(std::uint8_t status);

}  // namespace pilots
