// The game content the editors must know, as constant code page 437 texts: the aircraft a
// custom mission can give the player, and the numbered mission titles of the four campaigns.
// Rows and titles count from 1 and sit at index n - 1.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "catalogue/list_kind.h"

namespace catalogue {

inline constexpr std::size_t kAircraftCount = 82;

// The code by which the game's mission files name an aircraft (written back with ".PT" after it).
inline constexpr std::array<std::string_view, kAircraftCount> AircraftCodes{
    "A6",       // 1
    "A7",       // 2
    "A10",      // 3
    "AC130",    // 4
    "AN74",     // 5
    "AV8",      // 6
    "BLIMP",    // 7
    "B52",      // 8
    "B2",       // 9
    "C130",     // 10
    "C5",       // 11
    "C17",      // 12
    "CMCHE",    // 13
    "DRNA1",    // 14
    "DRNA2",    // 15
    "DRND1",    // 16
    "DRND2",    // 17
    "DRNR1",    // 18
    "DRNR2",    // 19
    "E2",       // 20
    "E3",       // 21
    "E8",       // 22
    "EA6",      // 23
    "E2000",    // 24
    "F4E",      // 25
    "F4",       // 26
    "F5E",      // 27
    "F5EE",     // 28
    "F5EV",     // 29
    "F104",     // 30
    "F14",      // 31
    "F15",      // 32
    "F15J",     // 33
    "F16",      // 34
    "F16E",     // 35
    "F16F",     // 36
    "FSX",      // 37
    "F18",      // 38
    "F22",      // 39
    "F117",     // 40
    "GAZ",      // 41
    "GAZE",     // 42
    "GAZV",     // 43
    "TIGRE",    // 44
    "IL96",     // 45
    "J7E",      // 46
    "KA50",     // 47
    "KC135",    // 48
    "MI24",     // 49
    "MIG21",    // 50
    "MIG27",    // 51
    "MIG29",    // 52
    "MIG31",    // 53
    "MR3",      // 54
    "MR3E",     // 55
    "M2000",    // 56
    "M2000E",   // 57
    "Q5",       // 58
    "RAFALE",   // 59
    "RAFALEE",  // 60
    "RAFALEF",  // 61
    "SEAHAR",   // 62
    "SH60",     // 63
    "SU24",     // 64
    "SU27",     // 65
    "SU27V",    // 66
    "SU33",     // 67
    "SU34",     // 68
    "SU37",     // 69
    "TU160",    // 70
    "TU26",     // 71
    "TU95",     // 72
    "F29",      // 73
    "F31",      // 74
    "F31E",     // 75
    "F31F",     // 76
    "F31V",     // 77
    "ASTOVL",   // 78
    "ASTOVLE",  // 79
    "ASTOVLF",  // 80
    "ASTOVLV",  // 81
    "YAK141",   // 82
};

// The aircraft of the same row of AircraftCodes as shown: the designation in columns 1 to 9,
// padded with spaces, and the description from column 10. The mission list shows only columns
// 1 to 8.
inline constexpr std::array<std::string_view, kAircraftCount> AircraftNames{
    "A-6E     Intruder",              // 1
    "A-7E     Corsair II",            // 2
    "A-10     Thunderbolt II",        // 3
    "AC-130U  Spectre",               // 4
    "An-74    Coaler",                // 5
    "AV-8B    Harrier II",            // 6
    "Blimp    Anti-stealth Blimp",    // 7
    "B-52G    Stratofortess",         // 8
    "B-2      Spirit",                // 9
    "C-130H   Hercules",              // 10
    "C-5B     Galaxy",                // 11
    "C-17     Globemaster",           // 12
    "Comch    Comanche",              // 13
    "Drone    Drone, Attack #1",      // 14
    "Drone    Drone, Attack #2",      // 15
    "Drone    Drone, Decoy #1",       // 16
    "Drone    Drone, Decoy #2",       // 17
    "Drone    Drone, Recon #1",       // 18
    "Drone    Drone, Recon #2",       // 19
    "E-2C     Hawkeye",               // 20
    "E-3      Sentry",                // 21
    "E-8A     JSTARS",                // 22
    "EA-6B    Prowler",               // 23
    "EF-2000  EuroFighter 2000",      // 24
    "F-4D     Phantom (desert)",      // 25
    "F-4G     Wild-Weasel Phantom",   // 26
    "F-5E     Tiger",                 // 27
    "F-5E     Tiger (desert)",        // 28
    "F-5E     Tiger (snow)",          // 29
    "F-104    Starfighter",           // 30
    "F-14B    Tomcat",                // 31
    "F-15C    Eagle",                 // 32
    "F-15J    Eagle",                 // 33
    "F-16     Falcon",                // 34
    "F-16     Falcon (desert)",       // 35
    "F-16     Falcon (forest)",       // 36
    "FSX      Fighter Support X",     // 37
    "F/A-18   Hornet",                // 38
    "F-22     ...",                   // 39
    "F-117A   Nighthawk",             // 40
    "Gazelle  Gazelle",               // 41
    "Gazelle  Gazelle (desert)",      // 42
    "Gazelle  Gazelle (snow)",        // 43
    "Tigre    HAC Tigre",             // 44
    "IL-96    Ilyushin",              // 45
    "J-7      J-7 Fishbed",           // 46
    "Ka-50    Hokum",                 // 47
    "KC-135A  Stratotanker",          // 48
    "Mi-24    Hind-D",                // 49
    "Mig-21   Fishbed-J",             // 50
    "Mig-27   Flogger-J",             // 51
    "Mig-29   Fulcrum-C",             // 52
    "Mig-31   Foxhound-A",            // 53
    "M-III    Mirage III",            // 54
    "M-III    Mirage III (desert)",   // 55
    "M-2000   Mirage 2000",           // 56
    "M-2000   Mirage 2000 (desert)",  // 57
    "Q-5      Q-5 Fantan",            // 58
    "Rafale   Rafale C",              // 59
    "Rafale   Rafale C (desert)",     // 60
    "Rafale   Rafale M (marine)",     // 61
    "SeaHar   Sea Harrier FRS.Mk 2",  // 62
    "SH-60B   Seahawk",               // 63
    "Su-24    Fencer-D",              // 64
    "Su-27    Flanker-B",             // 65
    "Su-27    Flanker-B (snow)",      // 66
    "Su-33    Flanker-D",             // 67
    "Su-34    Flanker",               // 68
    "Su-37    Flounder-A",            // 69
    "Tu-160   Blackjack",             // 70
    "Tu-26    Backfire-C",            // 71
    "Tu-95    Bear-D",                // 72
    "X-29     X-29 FSW",              // 73
    "X-31     X-31 EFM",              // 74
    "X-31     X-31 EFM (desert)",     // 75
    "X-31     X-31 EFM (forest)",     // 76
    "X-31     X-31 EFM (snow)",       // 77
    "X-32     X-32 ASTOVL",           // 78
    "X-32     X-32 ASTOVL (desert)",  // 79
    "X-32     X-32 ASTOVL (forest)",  // 80
    "X-32     X-32 ASTOVL (snow)",    // 81
    "Yak-141  Freestyle",             // 82
};

// Title n is mission n of its campaign, which a pilot file records as n - 1; the number sits
// right-aligned in two columns so that the names line up in the list. A pilot's campaign code
// picks the table by its first character: "K", "E", "R", or anything else for the default one.
inline constexpr std::array<std::string_view, 35> CampaignTitlesK{
    " 1. S.O.S.",
    " 2. WATERFRONT",
    " 3. SEARCH & DESTROY",
    " 4. HEAVY METAL",
    " 5. INCOMING",
    " 6. QUICK SERVICE",
    " 7. SKIRMISHERS",
    " 8. HOT DISHES",
    " 9. HARM'S WAY",
    "10. BLOWBOATS",
    "11. MIGCAP",
    "12. RADIO SILENCE",
    "13. HIT & RUN",
    "14. NO QUARTER",
    "15. HORNET STING",
    "16. ROUGH TREAD",
    "17. RESCAP",
    "18. ROCK 'N' ROLL",
    "19. MOP UP",
    "20. SILO STRIKE",
    "21. SHIASKOTAN",
    "22. GLOWFISH",
    "23. HELO PAD",
    "24. LION'S MOUTH",
    "25. ROUND UP",
    "26. COASTAL PATROL",
    "27. SKY TERROR",
    "28. HIGH OCTANE",
    "29. BREAKFAST CLUB",
    "30. HAMMERHEAD",
    "31. HIDE & SEEK",
    "32. HOT TRACKS",
    "33. FLAT TOP",
    "34. BROADSIDE",
    "35. FANGS OUT",
};

inline constexpr std::array<std::string_view, 50> CampaignTitlesDefault{
    " 1. Yeltsin",
    " 2. Ports of call",
    " 3. Turkey shoot",
    " 4. Cherry pick",
    " 5. Intruder alert",
    " 6. Landshark",
    " 7. Night prowler",
    " 8. Fog of war",
    " 9. Pinned down",
    "10. Sea sweep",
    "11. Mop up",
    "12. Top cover",
    "13. Fulcrum Nest",
    "14. Dead in the water",
    "15. HAVCAP",
    "16. Downtown",
    "17. Roman candle",
    "18. TARCAP",
    "19. Wild Weasel",
    "20. Rovno Line",
    "21. Gun Bunnies",
    "22. BARCAP",
    "23. Down & Dirty",
    "24. Mig Hunt",
    "25. Convoy Escort",
    "26. Refugee Line",
    "27. Flanker Nest",
    "28. Rostov",
    "29. Eyes in the Sky",
    "30. Scrambled Migs",
    "31. Dnepr Crossing",
    "32. Fighter Sweep",
    "33. FORCAP",
    "34. Stealthy Ivan",
    "35. Road Hazard",
    "36. Powerload",
    "37. Interception",
    "38. SEAD",
    "39. Armor Pen",
    "40. Buff Escort",
    "41. Guns of Sevastopol",
    "42. Air Shield",
    "43. Overwatch",
    "44. Wild Bill's Pickup",
    "45. Tankbusting",
    "46. CSAR",
    "47. TAC Recon",
    "48. Hazy Day",
    "49. Kill Box",
    "50. Sierra Hotel",
};

inline constexpr std::array<std::string_view, 40> CampaignTitlesE{
    " 1. HOURGLASS",
    " 2. REBEL WALTZ",
    " 3. REBUKE",
    " 4. END RUN",
    " 5. FREELANCERS",
    " 6. GHOST RIDER",
    " 7. EAGLE EYE",
    " 8. PARTY CRASHER",
    " 9. NIGHT OWL",
    "10. RED SEA",
    "11. STRAIGHT FLUSH",
    "12. SANDSTORM",
    "13. MAD DOG",
    "14. BATTLE STATIONS",
    "15. LONG SHOT",
    "16. KINGPIN",
    "17. DEATHWISH",
    "18. TIN CAN ALLEY",
    "19. RED CRESCENT",
    "20. DESERT THUNDER",
    "21. SCORPION STING",
    "22. SANDTRAP",
    "23. RAPID FIRE",
    "24. SWITCHBOARD",
    "25. NOWHERE TO HIDE",
    "26. HEAD ON",
    "27. ENTRENCHED",
    "28. VIPER'S BROOD",
    "29. SANDFLIES",
    "30. FLYING FISTS",
    "31. DIVINE RETRIBUTION",
    "32. NIGHT RAIDER",
    "33. CAIRO CASBAH",
    "34. SANDBLAST",
    "35. LEFT HOOK",
    "36. FUEL FOR THE FIRE",
    "37. SHEIK 'N' BAKE",
    "38. SNAPSHOTS",
    "39. LAST CALL",
    "40. HOMECOMING",
};

inline constexpr std::array<std::string_view, 40> CampaignTitlesR{
    " 1. TROUBLESHOOTER",
    " 2. WAYLAID",
    " 3. HARDBALL",
    " 4. VANGUARD",
    " 5. WATERLINE",
    " 6. WATCHTOWER",
    " 7. BLIND FURY",
    " 8. SURGICAL STRIKE",
    " 9. TRAFFIC JAM",
    "10. STEEL DRANGONS",
    "11. BLIND ALLEY",
    "12. MINUTEMEN",
    "13. RED TIDE",
    "14. LOW BLOW",
    "15. DARK KNIGHT",
    "16. MILE HIGH",
    "17. AIR LIFT",
    "18. BRASS BOYS",
    "19. CANCELED TOUR",
    "20. LOCK ON",
    "21. LONG HAUL",
    "22. WORKER'S PARADISE",
    "23. LIFE GUARD",
    "24. ZIP GUNS",
    "25. HIGH ROLLERS",
    "26. CATTLE CARS",
    "27. SPLASHDOWN",
    "28. WEIRD SCIENCE",
    "29. BEACH BLANKET",
    "30. SHAKEDOWN",
    "31. HOME RUN",
    "32. GONE FISHIN'",
    "33. SKY DANCE",
    "34. DUST OFF",
    "35. BEIJING BLITZ",
    "36. DEATH ANGEL",
    "37. BORDERLINE",
    "38. LEAD CURTAIN",
    "39. RAZOR EDGE",
    "40. LAST TANGO",
};

// The campaign table a pick list of the kind shows; empty for a kind that shows none.
constexpr std::span<const std::string_view> CampaignTitles(ListKind listKind) {
  switch (listKind) {
    case ListKind::CampaignK:
      return CampaignTitlesK;
    case ListKind::CampaignDefault:
      return CampaignTitlesDefault;
    case ListKind::CampaignE:
      return CampaignTitlesE;
    case ListKind::CampaignR:
      return CampaignTitlesR;
    default:
      return {};
  }
}

// The list kind of a pilot's campaign, from the first character of its campaign code. The
// comparison is exact: a lower-case letter falls to the default campaign like any other.
constexpr ListKind CampaignListKind(char firstOfCampaignCode) {
  switch (firstOfCampaignCode) {
    case 'K':
      return ListKind::CampaignK;
    case 'E':
      return ListKind::CampaignE;
    case 'R':
      return ListKind::CampaignR;
    default:
      return ListKind::CampaignDefault;
  }
}

// The row (1..82) whose code equals Code exactly, letter case included; 0 when none does.
constexpr int AircraftRow(std::string_view code) {
  for (std::size_t i = 0; i < AircraftCodes.size(); ++i) {
    if (AircraftCodes[i] == code) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

}  // namespace catalogue
