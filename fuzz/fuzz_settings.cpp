// The 15-byte settings record, and VAZIZIR.DAT read at start-up. Any record decodes to texts
// within their fields, and what it decodes to survives an encode and a decode; the file gives
// the decoded record when it holds a whole one and the defaults when it does not.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "session/run_state.h"
#include "session/settings.h"
#include "support/file_bytes.h"

namespace {

bool Same(const session::SettingsRecord& a, const session::SettingsRecord& b) {
  return a.LastPilotId == b.LastPilotId && a.LastMission == b.LastMission && a.MainMenuLine == b.MainMenuLine &&
         a.ResumeMenu == b.ResumeMenu;
}

std::string Shown(const session::SettingsRecord& r) {
  return "pilot [" + r.LastPilotId + "] mission [" + r.LastMission + "] line " + std::to_string(r.MainMenuLine) +
         " resume " + std::to_string(r.ResumeMenu);
}

std::string Field(const session::SettingsBytes& bytes, std::size_t at, std::size_t width) {
  const std::size_t length = std::min<std::size_t>(bytes[at], width);
  return std::string(reinterpret_cast<const char*>(bytes.data()) + at + 1, length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  session::SettingsBytes bytes{};
  std::copy_n(data, std::min(size, bytes.size()), bytes.begin());

  const session::SettingsRecord record = session::DecodeSettings(bytes);
  fuzz::Check(record.LastPilotId == Field(bytes, 0, 3), "the pilot identifier is not its field", Shown(record));
  fuzz::Check(record.LastMission == Field(bytes, 4, 8), "the mission name is not its field", Shown(record));
  fuzz::Check(record.MainMenuLine == bytes[13], "the menu line is not its byte", Shown(record));
  fuzz::Check(record.ResumeMenu == (bytes[14] != 0), "the resume flag is not its byte", Shown(record));

  const session::SettingsBytes encoded = session::EncodeSettings(record);
  const session::SettingsRecord again = session::DecodeSettings(encoded);
  fuzz::Check(Same(again, record), "a decoded record does not survive an encode", Shown(record) + " / " + Shown(again));
  fuzz::Check(session::EncodeSettings(again) == encoded, "encoding is not stable", Shown(record));

  // Texts longer than their fields, as a record in memory may hold them, are cut.
  session::SettingsRecord wide = record;
  wide.LastPilotId += std::string(fuzz::AsText(data, std::min<std::size_t>(size, 5)));
  wide.LastMission += std::string(fuzz::AsText(data, std::min<std::size_t>(size, 12)));
  const session::SettingsRecord cut = session::DecodeSettings(session::EncodeSettings(wide));
  fuzz::Check(cut.LastPilotId == wide.LastPilotId.substr(0, 3) && cut.LastMission == wide.LastMission.substr(0, 8),
              "a long text is not cut to its field", Shown(cut));

  const fuzz::ScratchDir scratch;
  support::WriteBytes("VAZIZIR.DAT", fuzz::AsText(data, size));
  session::GameDir.clear();
  session::WorkDir.clear();
  session::Settings.LastMission = "unread";
  session::LoadSettings();
  const session::SettingsRecord wanted = size >= session::kSettingsSize ? record : session::SettingsRecord{};
  fuzz::Check(Same(session::Settings, wanted), "the settings file gives another record",
              Shown(session::Settings) + " / " + Shown(wanted));
  return 0;
}
