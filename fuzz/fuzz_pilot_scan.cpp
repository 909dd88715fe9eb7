// The roster scan of the current directory: up to eight pilot files made from one input, some
// perhaps too short. A short file must stop the program with error 100; otherwise there is one
// roster line per file, the very line its three blocks give, sorted by name.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/entry_list.h"
#include "catalogue/run_state.h"
#include "fuzz/fuzz_support.h"
#include "pilots/pilot_file.h"
#include "pilots/pilot_scan.h"
#include "session/run_state.h"
#include "session/settings.h"
#include "support/file_bytes.h"
#include "support/headless_run.h"
#include "support/pilot_file.h"

namespace {

pilots::PilotBlock BlockAt(const std::string& file, std::size_t at) {
  pilots::PilotBlock block{};
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(file[at + i]);
  return block;
}

std::string_view SortKey(const std::string& entry) { return std::string_view(entry).substr(std::min<std::size_t>(3, entry.size())); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::ScratchDir scratch;
  // A later piece with the same identifier replaces the file of an earlier one.
  std::map<std::string, fuzz::PilotPiece> files;
  for (const std::string_view piece : fuzz::SplitPieces(fuzz::AsText(data, size))) {
    if (files.size() == fuzz::kMaxPilotFiles) break;
    fuzz::PilotPiece pilot = fuzz::DecodePilotPiece(piece);
    files[pilot.id] = std::move(pilot);
  }
  bool anyShort = false;
  std::vector<std::string> expected;
  for (const auto& [id, pilot] : files) {
    support::WriteBytes("PLT" + id + ".P", pilot.bytes);
    anyShort = anyShort || pilot.shortFile;
    if (!pilot.shortFile) {
      expected.push_back(pilots::RosterLine(id, BlockAt(pilot.bytes, pilots::kNameBlockAt),
                                            BlockAt(pilot.bytes, pilots::kCampaignBlockAt),
                                            BlockAt(pilot.bytes, pilots::kFailureBlockAt)));
    }
  }
  // Files that the scan must pass over.
  support::WriteBytes("PLT1234.P", std::string(support::kListedSize, '\0'));
  support::WriteBytes("PLT12.P", "");
  support::WriteBytes("PLT001.PP", "");

  fuzz::StartProgram();
  // The pilot last highlighted, so that the scan has one to find again.
  if (size > 0 && data[0] % 2 == 1) session::Settings.LastPilotId = files.begin()->first;
  const int outcome = support::RunRoutine(pilots::ScanPilots);
  fuzz::Check(outcome != support::kStillWaiting, "the scan waited for a key");
  if (anyShort) {
    fuzz::Check(outcome == 100, "a short pilot file did not stop the program with error 100", std::to_string(outcome));
    return 0;
  }
  fuzz::Check(outcome == support::kReturned, "whole pilot files stopped the program", std::to_string(outcome));
  fuzz::Check(catalogue::EntryCount <= catalogue::kMaxEntries, "more than 200 entries");

  std::vector<std::string> entries;
  for (int i = 1; i <= catalogue::EntryCount; ++i) entries.push_back(catalogue::EntryList[static_cast<std::size_t>(i)]);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    fuzz::Check(entries[i].size() == 49, "a roster line not 49 characters long", entries[i]);
    fuzz::Check(i == 0 || SortKey(entries[i - 1]) <= SortKey(entries[i]), "the roster is not sorted by name", entries[i]);
  }
  std::vector<std::string> sorted = entries;
  std::sort(sorted.begin(), sorted.end());
  std::sort(expected.begin(), expected.end());
  std::string shown;
  for (const std::string& entry : sorted) shown += "[" + entry + "] ";
  fuzz::Check(sorted == expected, "the roster lines differ from the files", shown);

  int current = 1;
  for (int i = 1; i <= catalogue::EntryCount; ++i) {
    if (catalogue::EntryList[static_cast<std::size_t>(i)].compare(0, 3, session::Settings.LastPilotId) == 0)
      current = i;
  }
  fuzz::Check(catalogue::CurrentEntry == current, "the scan does not start on the pilot last highlighted");
  return 0;
}
