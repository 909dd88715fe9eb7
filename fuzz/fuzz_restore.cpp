// A restore of a backup run as an archive made elsewhere may hold one: the record and the names
// and bytes of the run's files come from the input. Whatever they are, nothing outside the game
// directory changes, only plain names of game files are put back, each with its copy's bytes,
// and no temporary file outlives the restore.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/backups/restore.h"
#include "platform/files/short_names.h"
#include "support/file_bytes.h"
#include "support/scratch_dir.h"

namespace {

constexpr std::string_view kRun = "20000101-000000";
constexpr std::string_view kRestored = " restored";

// The input: the record, then a piece a file, its name up to the first line feed and its bytes
// after it. A name the host cannot give a file (one with '/' or a zero byte) is left out.
struct RunFile {
  std::string name;
  std::string bytes;
};

// Of names the same in upper case, as DOS sees them, only the first: a DOS name cannot tell them
// apart, and the program never keeps two.
std::vector<RunFile> Files(const std::vector<std::string_view>& pieces) {
  std::vector<RunFile> files;
  std::vector<std::string> seen;
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const std::size_t end = pieces[i].find('\n');
    RunFile file{std::string(pieces[i].substr(0, end)),
                 end == std::string_view::npos ? "" : std::string(pieces[i].substr(end + 1))};
    const bool hostName = !file.name.empty() && file.name != "." && file.name != ".." &&
                          file.name.find_first_of(std::string("/\0", 2)) == std::string::npos;
    const std::string upper = fuzz::ModelUpper(file.name);
    if (!hostName || std::ranges::find(seen, upper) != seen.end()) continue;
    seen.push_back(upper);
    files.push_back(std::move(file));
  }
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> pieces = fuzz::SplitPieces(fuzz::AsText(data, size));
  const std::vector<RunFile> files = Files(pieces);
  const fuzz::ScratchDir scratch;
  // The game directory two levels down, so that any way out of it still ends in the scratch.
  const support::ScratchDir& here = scratch.dir();
  const std::string runDir = "a/game/VZBACKUP/" + std::string(kRun);
  here.MakeDir(runDir);
  here.Write("beside", "not the game's");
  if (!pieces.empty() && !pieces[0].empty()) here.Write(runDir + "/WHAT-WAS-DONE.TXT", pieces[0]);
  for (const RunFile& file : files) here.Write(runDir + "/" + file.name, file.bytes);

  backups::RestoreReport report;
  {
    const support::InDirectory game(here.Path("a/game"));
    report = backups::RestoreRun("", std::string(kRun));
  }
  fuzz::Check(report.found, "the run was not found");
  fuzz::Check(here.Names() == std::vector<std::string>{"a", "beside"} && here.Names("a") == std::vector<std::string>{"game"},
              "a file outside the game directory");
  fuzz::Check(here.Read("beside") == "not the game's", "a file outside the game directory changed");
  std::vector<std::string> expected{"VZBACKUP"};
  for (const std::string& line : report.lines) {
    if (!line.ends_with(kRestored)) continue;
    const std::string name = line.substr(0, line.size() - kRestored.size());
    fuzz::Check(dos::IsShortName(name), "a name put back that is no DOS name", fuzz::Printable(name));
    for (const RunFile& file : files) {
      if (file.name == name) fuzz::Check(here.Read("a/game/" + name) == file.bytes, "a file put back is not its copy", name);
    }
    expected.push_back(name);
  }
  std::ranges::sort(expected);
  fuzz::Check(here.Names("a/game") == expected, "the game directory holds what was not put back",
              fuzz::Printable(std::string(fuzz::AsText(data, size))));
  return 0;
}
