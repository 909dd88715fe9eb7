// Which list a pick list shows: a campaign's titles, the scanned entries, or the aircraft. The
// pilots and the missions are both the entry list; the two kinds only tell which editor asks.
#pragma once

#include <cstdint>

namespace catalogue {

enum class ListKind : std::uint8_t {
  CampaignK = 1,
  Pilots = 2,
  CampaignDefault = 3,
  Missions = 4,
  Aircraft = 5,
  CampaignE = 6,
  CampaignR = 7,
};

}  // namespace catalogue
