// Where the program looks for the game's files and its own, and the state that one run hands to
// the next in VAZIZIR.DAT.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace session {

struct SettingsRecord {
  std::string LastPilotId = "---";  // at most 3 characters
  std::string LastMission = "*";    // at most 8 characters
  std::uint8_t MainMenuLine = 1;
  bool ResumeMenu = false;
  friend bool operator==(const SettingsRecord&, const SettingsRecord&) = default;
};

constexpr std::size_t kSettingsSize = 15;
using SettingsBytes = std::array<std::uint8_t, kSettingsSize>;

// The 15-byte record: a length byte and the full width of characters for each text, then the
// menu line and the resume flag. A length beyond its field's width is cut to the width.
SettingsRecord DecodeSettings(const SettingsBytes& bytes);
SettingsBytes EncodeSettings(const SettingsRecord& record);

void SetPathMode();
// Never fails: anything short of a whole record gives the defaults.
void LoadSettings();
// A failure stops the program with the fatal report.
void SaveSettings();

}  // namespace session
