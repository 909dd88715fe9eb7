// The scan of the current directory for missions: up to eight mission files, each with or
// without a briefing, made from one input. The entries must be those the reading rules give,
// sorted, at most 80 characters and at most 200 of them; no file may stop the program.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/entry_list.h"
#include "catalogue/run_state.h"
#include "fuzz/fuzz_support.h"
#include "missions/mission_scan.h"
#include "session/run_state.h"
#include "session/settings.h"
#include "support/file_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::ScratchDir scratch;
  const std::vector<std::string_view> pieces = fuzz::SplitPieces(fuzz::AsText(data, size));
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < std::size(fuzz::kMissionNames) && 2 * i < pieces.size(); ++i) {
    const std::string name(fuzz::kMissionNames[i]);
    const std::string_view mission = pieces[2 * i];
    std::optional<std::string> briefing;
    if (2 * i + 1 < pieces.size()) briefing = std::string(pieces[2 * i + 1]);
    support::WriteBytes(name + (name == "lower" ? ".m" : ".M"), mission);
    if (briefing) support::WriteBytes(name + (name == "lower" ? ".mt" : ".MT"), *briefing);
    if (const std::optional<std::string> entry = fuzz::ModelMissionEntry(name, mission, briefing)) {
      expected.push_back(*entry);
    }
  }
  std::sort(expected.begin(), expected.end());

  fuzz::StartProgram();
  // The mission last chosen, so that the scan has one to find again.
  session::Settings.LastMission = size > 0 && data[0] % 2 == 1 ? "LONGNAME" : "*";
  fuzz::MustReturn(missions::ScanMissions, "the scan of readable files");

  fuzz::Check(catalogue::EntryCount <= catalogue::kMaxEntries, "more than 200 entries");
  std::vector<std::string> entries;
  for (int i = 1; i <= catalogue::EntryCount; ++i) entries.push_back(catalogue::EntryList[static_cast<std::size_t>(i)]);
  for (const std::string& entry : entries) {
    fuzz::Check(entry.size() <= catalogue::kEntryWidth, "an entry longer than 80", entry);
  }
  std::string shown;
  for (const std::string& entry : entries) shown += "[" + entry + "] ";
  std::string wanted;
  for (const std::string& entry : expected) wanted += "[" + entry + "] ";
  fuzz::Check(entries == expected, "the entries differ from the model", shown + " expected " + wanted);

  int current = 1;
  for (int i = 1; i <= catalogue::EntryCount; ++i) {
    if (catalogue::EntryList[static_cast<std::size_t>(i)].substr(0, 8) == session::Settings.LastMission) current = i;
  }
  fuzz::Check(catalogue::CurrentEntry == current, "the scan does not start on the mission last chosen");
  return 0;
}
