// The briefing's description as the mission list shows it: one listed mission whose briefing is
// the input. The entry must end in the description the reading rules give, within 80
// characters; a briefing that counts as missing leaves the entry at its 20 characters.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "catalogue/entry_list.h"
#include "catalogue/run_state.h"
#include "fuzz/fuzz_support.h"
#include "missions/mission_scan.h"
#include "support/dos_text.h"
#include "support/file_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::ScratchDir scratch;
  const std::string mission = support::DosText({"TEXTFORMAT", "  TYPE F16.PT", "  CONTROLLER 128"});
  const std::optional<std::string> briefing = std::string(fuzz::AsText(data, size));
  support::WriteBytes("X.M", mission);
  support::WriteBytes("X.MT", *briefing);
  const std::string expected = fuzz::ModelMissionEntry("X", mission, briefing).value();

  fuzz::StartProgram();
  fuzz::MustReturn(missions::ScanMissions, "the scan of a readable briefing");
  fuzz::Check(catalogue::EntryCount == 1, "the one mission is not listed once");
  const std::string& entry = catalogue::EntryList[1];
  fuzz::Check(entry.size() <= catalogue::kEntryWidth, "an entry longer than 80", entry);
  fuzz::Check(entry.substr(0, 20) == "X         F-16      ", "the briefing changed the mission's columns", entry);
  fuzz::Check(entry == expected, "the description differs from the model", entry + " expected " + expected);
  return 0;
}
