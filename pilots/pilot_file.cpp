#include "pilots/pilot_file.h"

#include "ui/text.h"

namespace pilots {

namespace {

constexpr std::size_t kMaxNameBytes = 29;
constexpr std::size_t kStatusInBlock = kPilotStatusAt - kCampaignBlockAt;
constexpr std::size_t kMissionInBlock = kMissionIndexAt - kCampaignBlockAt;
constexpr std::string_view kNoMissionText = "-     ";

}  // namespace

std::string_view StatusText(std::uint8_t status) {
  switch (status) {
    case kNoMission:
    case kAlive: return "-     ";
    case kMissingInAction: return "MIA   ";
    case kKilledInAction: return "KIA   ";
    case kBusted: return "busted";
    default: return "?     ";
  }
}

std::string RosterLine(std::string_view id, const PilotBlock& nameBlock, const PilotBlock& campaignBlock,
                       const PilotBlock& failureBlock) {
  std::string line = std::string(id) + "  ";
  // The name runs from byte 1 to its zero byte, or fills all 29 bytes.
  for (std::size_t i = 1; i <= kMaxNameBytes && nameBlock[i] != 0; ++i) line += static_cast<char>(nameBlock[i]);
  const std::uint8_t status = campaignBlock[kStatusInBlock];
  std::string mission(kNoMissionText);
  if (status != kNoMission) {
    mission = std::string(campaignBlock.begin(), campaignBlock.begin() + 3) + " " +
              ui::TwoDigits(campaignBlock[kMissionInBlock] + 1);
  }
  const std::uint8_t failures = failureBlock[0];
  const char failuresChar = failures == 0 ? '-' : static_cast<char>(static_cast<std::uint8_t>('0' + failures));
  return ui::FitText(line, 29) + "  " + mission + "   " + std::string(StatusText(status)) + "  " + failuresChar;
}

}  // namespace pilots
