#include "session/settings.h"

#include <algorithm>

#include "platform/dos/checked_file.h"
#include "platform/dos/runtime.h"
#include "platform/files/dos_files.h"
#include "platform/protocol/companion_protocol.h"
#include "session/run_state.h"

namespace session {

namespace {

constexpr const char* kSettingsName = "VAZIZIR.DAT";
// The record is written here first and then takes the settings file's place, so that a full disk
// leaves the last record rather than an empty file.
constexpr const char* kSettingsTemp = "VAZIZIR.D~~";

constexpr std::size_t kPilotIdWidth = 3;
constexpr std::size_t kMissionWidth = 8;
constexpr std::size_t kPilotIdAt = 0;
constexpr std::size_t kMissionAt = 4;
constexpr std::size_t kMenuLineAt = 13;
constexpr std::size_t kResumeAt = 14;

std::string DecodeText(const SettingsBytes& bytes, std::size_t at, std::size_t width) {
  const std::size_t length = std::min<std::size_t>(bytes[at], width);
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at + 1),
                     bytes.begin() + static_cast<std::ptrdiff_t>(at + 1 + length));
}

void EncodeText(SettingsBytes& bytes, std::size_t at, std::size_t width, const std::string& text) {
  const std::size_t length = std::min(text.size(), width);
  bytes[at] = static_cast<std::uint8_t>(length);
  std::copy_n(text.begin(), length, bytes.begin() + static_cast<std::ptrdiff_t>(at + 1));
}

}  // namespace

SettingsRecord DecodeSettings(const SettingsBytes& bytes) {
  SettingsRecord record;
  record.LastPilotId = DecodeText(bytes, kPilotIdAt, kPilotIdWidth);
  record.LastMission = DecodeText(bytes, kMissionAt, kMissionWidth);
  record.MainMenuLine = bytes[kMenuLineAt];
  record.ResumeMenu = bytes[kResumeAt] != 0;
  return record;
}

SettingsBytes EncodeSettings(const SettingsRecord& record) {
  SettingsBytes bytes{};
  EncodeText(bytes, kPilotIdAt, kPilotIdWidth, record.LastPilotId);
  EncodeText(bytes, kMissionAt, kMissionWidth, record.LastMission);
  bytes[kMenuLineAt] = record.MainMenuLine;
  bytes[kResumeAt] = record.ResumeMenu ? 1 : 0;
  return bytes;
}

void SetPathMode() {
  // Only the exact developer value in the second place selects the built-in directories.
  if (dos::ParamCount() >= 2 && dos::ParamStr(2) == dos::companion::kDeveloperValue) return;
  GameDir.clear();
  WorkDir.clear();
}

void LoadSettings() {
  SettingsBytes bytes{};
  dos::FirstFailure steps;
  {
    dos::CheckedFile file(steps);
    // Opened for reading and writing like every record file, so a read-only one gives defaults;
    // never through a link put in its place.
    file.OpenOwn(WorkDir + kSettingsName);
    file.ReadBlock(bytes.data(), bytes.size());
    file.Close();
  }
  Settings = steps.Ok() ? DecodeSettings(bytes) : SettingsRecord{};
}

void SaveSettings() {
  const std::string name = WorkDir + kSettingsName;
  const SettingsBytes bytes = EncodeSettings(Settings);
  const std::string_view record(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // The report names the settings file, whichever of its steps failed.
  if (const dos::DosError error = dos::WriteWholeFile(name, WorkDir + kSettingsTemp, record, dos::Whose::Program);
      error != dos::kOk) {
    dos::FatalIoError(error, name);
  }
}

}  // namespace session
