// The briefing's description as the mission list shows it: one listed mission whose briefing is
// the input. The entry must end in the description the reading rules give, within 80
// characters; a briefing that counts as missing leaves the entry at its 20 characters.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "catalogue/entry_list.h"
#include "fuzz/fuzz_support.h"
#include "missions/mission_scan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::ScratchDir scratch;
  const std::string mission = fuzz::DosText({"TEXTFORMAT", "  TYPE F16.PT", "  CONTROLLER 128"});
  const std::optional<std::string> briefing = std::string(fuzz::AsText(data, size));
  fuzz::WriteFile("X.M", mission);
  fuzz::WriteFile("X.MT", *briefing);
  const std::string expected = fuzz::ModelMissionEntry("X", mission, briefing).value();

  fuzz::StartProgram();
  try {
    ScanMissions();
  } catch (const dos::HeadlessHalt& halt) {
    fuzz::Fail("the scan of a readable briefing stopped the program", std::to_string(halt.code));
  } catch (const dos::HeadlessStop&) {
    fuzz::Fail("the scan waited for a key");
  }
  fuzz::Check(EntryCount == 1, "the one mission is not listed once");
  const std::string& entry = EntryList[1];
  fuzz::Check(entry.size() <= kEntryWidth, "an entry longer than 80", entry);
  fuzz::Check(entry.substr(0, 20) == "X         F-16      ", "the briefing changed the mission's columns", entry);
  fuzz::Check(entry == expected, "the description differs from the model", entry + " expected " + expected);
  return 0;
}
