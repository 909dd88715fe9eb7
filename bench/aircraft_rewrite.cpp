#include "bench/aircraft_rewrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/rounds.h"
#include "catalogue/entry_list.h"
#include "missions/aircraft_change.h"
#include "missions/mission_scan.h"
#include "platform/dos/headless.h"
#include "support/dos_text.h"
#include "support/file_bytes.h"
#include "support/headless_run.h"
#include "support/keys.h"
#include "support/mission_file.h"
#include "support/scratch_dir.h"

namespace bench {

namespace {

namespace key = support::key;

constexpr const char* kMissionFile = "BENCH.M";
constexpr const char* kCopyFile = "BENCH.M~~";
constexpr std::size_t kCopyBuffer = 64 * 1024;

void Require(bool done, const char* what) {
  if (!done) throw std::runtime_error(std::string("the buffered copy failed to ") + what);
}

// The least a rewrite of the file must do: its lines read through a buffered stream and written,
// each with CR LF, through another to a temporary file, which goes to the disk and takes the
// mission's name, and the directory after it: the bytes and the syncs of the real rewrite,
// without its rules, its backup or its checks. The microseconds it took.
double TimeBufferedCopy(const std::string& original) {
  support::WriteBytes(kMissionFile, original);
  const auto start = std::chrono::steady_clock::now();
  {
    std::ifstream in(kMissionFile, std::ios::binary);
    std::FILE* out = std::fopen(kCopyFile, "wb");
    Require(in && out != nullptr, "open");
    Require(std::setvbuf(out, nullptr, _IOFBF, kCopyBuffer) == 0, "buffer");
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      line += "\r\n";
      Require(std::fwrite(line.data(), 1, line.size(), out) == line.size(), "write");
    }
    Require(std::fflush(out) == 0 && fsync(fileno(out)) == 0, "sync");
    Require(std::fclose(out) == 0, "close");
  }
  Require(std::rename(kCopyFile, kMissionFile) == 0, "rename");
  const int dir = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  Require(dir >= 0 && fsync(dir) == 0, "sync the directory");
  close(dir);
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  Require(support::ReadBytes(kMissionFile) == original, "copy every byte");
  return spent.count();
}

// One call of ChangePlayerAircraft on the mission as it was written, with these keys typed at
// its waits; the microseconds it took.
double TimeChange(dos::HeadlessConsole& console, const std::string& original, const std::vector<dos::ScriptKey>& keys,
                  bool writes) {
  support::WriteBytes(kMissionFile, original);
  ScanMissions();
  CurrentEntry = 1;
  for (const dos::ScriptKey k : keys) console.Type({k});
  BoxRef list;  // no mission list on the screen for the change to hide
  const auto start = std::chrono::steady_clock::now();
  ChangePlayerAircraft(list);
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  if (!console.ScriptDone()) throw std::runtime_error("the aircraft change left keys unread");
  const std::optional<std::string> after = support::ReadBytes(kMissionFile);
  if (!after) throw std::runtime_error("the aircraft change left no mission file");
  if ((*after != original) != writes) {
    throw std::runtime_error(writes ? "the aircraft change did not rewrite the mission"
                                    : "picking the start row rewrote the mission");
  }
  return spent.count();
}

}  // namespace

// The rewrite is timed as the difference of two calls of the real ChangePlayerAircraft, in the
// same state each time: one that picks the first aircraft (not the mission's F-16), which
// rewrites the file, replaces it and reports it, and one that picks the start row, which writes
// nothing. Both draw and close the same picker, so the difference is the rewrite and its report
// box, without the scan or the list that a whole run around it would add to both sides. The
// backup that the first change of the run makes stays out of the median.
Compared MeasureAircraftRewrite(int lines, int rounds, const std::filesystem::path& where) {
  const support::ScratchDir game(support::ScratchDir::Enter::Yes, "bench", where);
  const std::string original = support::DosText(support::MissionLines({.lines = lines, .playerCode = "F16"}));
  dos::HeadlessConsole console;
  support::StartProgram(console);
  std::vector<std::vector<double>> timings;
  try {
    timings = InterleavedRounds(
        rounds,
        // Home, Enter picks row 1; the last Enter closes the report box.
        {[&] { return TimeChange(console, original, {key::Home, key::Enter, key::Enter}, true); },
         [&] { return TimeChange(console, original, {key::Enter}, false); },
         [&] { return TimeBufferedCopy(original); }});
  } catch (const dos::HeadlessStop&) {
    throw std::runtime_error("the aircraft change waited for more keys");
  } catch (const dos::HeadlessHalt& halt) {
    throw std::runtime_error("the aircraft change ended the program with code " + std::to_string(halt.code));
  }
  // The rewrite of each round is that round's difference, beside the copy of the same round.
  std::vector<double> rewrites;
  for (std::size_t round = 0; round < timings[0].size(); ++round) {
    rewrites.push_back(timings[0][round] - timings[1][round]);
  }
  return {SpreadOf(rewrites), SpreadOf(timings[2]), RatioSpread(rewrites, timings[2])};
}

}  // namespace bench
