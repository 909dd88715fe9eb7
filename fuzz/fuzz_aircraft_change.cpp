// The player aircraft change, driven the way a user does it in a whole run of the program: into
// the mission editor, Enter on the one mission, " Select any aircraft", the first or the last
// aircraft of the picker. The mission file afterwards must be the rewrite the rules give, or
// the file as it was when the type line is not found or the aircraft is the one it had; the
// temporary file never stays. Backups are off: each input runs in a directory of its own, and
// what the backup keeps is not this target's business.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/tables.h"
#include "fuzz/fuzz_support.h"
#include "missions/aircraft_change.h"
#include "missions/mission_entry.h"
#include "support/dos_text.h"
#include "support/file_bytes.h"
#include "support/headless_run.h"
#include "support/keys.h"

namespace {

namespace key = support::key;

constexpr int kWindowLines = 15;

// The part of a line every reader sees, where the keywords count.
std::string Seen(const std::string& line) { return line.substr(0, fuzz::kModelLineLength); }

bool ModelIsPlayerLine(const std::string& line) {
  return fuzz::ModelHasKeyword(Seen(line), "CONTROLLER 128") || fuzz::ModelHasKeyword(Seen(line), "CONTROLLER $80");
}

// The mission file after the change to row, or nothing when the player's type line is not
// within the 14 lines before a player line. Every line is kept whole, and what follows the
// text's Ctrl-Z comes after the last line as it was.
std::optional<std::string> ModelRewrite(const std::string& mission, int row) {
  std::vector<std::string> kept;
  for (const std::string& line : fuzz::ModelLines(mission, std::string::npos)) {
    if (fuzz::ModelTrim(fuzz::ModelUpper(Seen(line))) != "SELECTPLANE") kept.push_back(line);
  }
  for (std::size_t player = 1; player < kept.size(); ++player) {
    if (!ModelIsPlayerLine(kept[player])) continue;
    const std::size_t first = player >= kWindowLines - 1 ? player - (kWindowLines - 1) : 0;
    for (std::size_t i = player; i-- > first;) {
      const std::size_t at = fuzz::ModelUpper(Seen(kept[i])).find("TYPE");
      if (at == std::string::npos) continue;
      kept[i] =
          kept[i].substr(0, at + 5) + std::string(catalogue::AircraftCodes[static_cast<std::size_t>(row - 1)]) + ".PT";
      return support::DosText(kept) + std::string(fuzz::ModelRest(mission));
    }
  }
  return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  setenv("VAZIZIR_BACKUPS", "0", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int row = data[0] % 2 == 0 ? 1 : static_cast<int>(catalogue::kAircraftCount);
  // Always listed: the marker is the scan's business, the rewrite is this target's.
  const std::string mission = "TEXTFORMAT\r\n" + std::string(fuzz::AsText(data + 1, size - 1));
  const std::string entry = fuzz::ModelMissionEntry("ABC", mission, std::nullopt).value();
  // Without a player aircraft the change is not offered and Enter would choose something else.
  if (!missions::HasPlayerAircraft(entry)) return 0;

  const fuzz::ScratchDir scratch;
  support::WriteBytes("ABC.M", mission);
  dos::HeadlessConsole& console = fuzz::FreshConsole();
  console.TypeEach({key::Down, key::Enter, key::Enter, key::Enter, row == 1 ? key::Home : key::End, key::Enter});
  const int code = support::RunWholeProgram(console, {support::kMarker, "/I"});
  if (code != support::kStillWaiting) {
    fuzz::Fail("the aircraft change ended the program", std::to_string(code) + " " + console.standardError);
  }

  const std::optional<std::string> after = support::ReadBytes("ABC.M");
  fuzz::Check(after.has_value(), "the mission file is gone");
  fuzz::Check(!support::ReadBytes(missions::kTempMissionName), "the temporary file stayed");
  std::string expected = mission;
  if (row != missions::AircraftStartRow(entry)) {
    if (const std::optional<std::string> rewritten = ModelRewrite(mission, row)) expected = *rewritten;
  }
  fuzz::Check(*after == expected, "the mission file differs from the model", *after + " expected " + expected);
  return 0;
}
