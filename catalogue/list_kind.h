// Which list a pick list shows: a campaign's titles, the scanned entries, or the aircraft.
#pragma once

#include <cstdint>

enum ListKind : std::uint8_t {
  kListCampaignK = 1,
  kListPilots = 2,
  kListCampaignDefault = 3,
  kListMissions = 4,
  kListAircraft = 5,
  kListCampaignE = 6,
  kListCampaignR = 7,
};
