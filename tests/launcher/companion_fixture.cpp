/*
 * Builds a scratch directory in which the real companion runs against scripted commands, and reads
 * back what those commands logged. The constructor lays out the tools and a default program; a
 * test then sets the program's behaviour with HandOffs, starts the companion through Launch or
 * LaunchAs, and looks at MainRuns and Calls. Scripts and readers share one log format: a word per
 * line, closed by an end marker. HandOffs clears both logs, so results must be read before it is
 * called again.
 */
#include "tests/launcher/companion_fixture.h"

#include <filesystem>
#include <map>
#include <stdexcept>

namespace test {

namespace fs = std::filesystem;

namespace {

// Closes each logged call. A logged word equal to it would split the call in two.
constexpr char kEnd[] = "--end--";

// Only these tools are on the launcher's PATH: the shell for VAZIZIR_GAME and the stand-ins, and
// what the stand-ins use, so no installed dosbox or vi takes part; touch is among them so that an
// injected "touch PWNED" would really run.
const char* const kSystemTools[] = {"sh", "cat", "ls", "cut", "touch"};

// Within single quotes sh treats nothing as special but the closing quote, so text holding one is
// refused instead of escaped.
std::string SingleQuoted(const std::string& text) {
  if (text.find('\'') != std::string::npos) throw std::invalid_argument("quote in " + text);
  return "'" + text + "'";
}

// The text "-I\n--end--\n--end--\n" gives {{"-I"}, {}}: a call without words still counts as a
// call.
std::vector<Call> ReadBlocks(const std::string& text) {
  std::vector<Call> blocks(1);
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    if (line == kEnd) {
      blocks.emplace_back();
    } else {
      blocks.back().push_back(line);
    }
  }
  // Each marker opens a new block, so the last is either empty or a call whose marker was never
  // written. Dropping it also makes an empty log yield no calls.
  blocks.pop_back();
  return blocks;
}

}  // namespace

CompanionTest::CompanionTest() {
  for (const char* folder : {"bin", "sys", "path", "tools"}) dir.MakeDir(folder);
  for (const char* tool : kSystemTools) {
    for (const char* place : {"/usr/bin/", "/bin/"}) {
      if (fs::exists(std::string(place) + tool)) {
        fs::create_symlink(std::string(place) + tool, Path("sys/") + tool);
        break;
      }
    }
  }
  // A game's directory, to the companion that looks for one when the program has ended.
  dir.Write("QX.EXE", "MZ");
  fs::copy_file(VAZIZIR_COMPANION_PATH, Path("bin/vazizir"));
  Script("tools/record", "{ printf '%s\\n' \"$@\"; echo " + std::string(kEnd) + "; } >> " +
                             SingleQuoted(Path("calls.log")) + "\n");
  // The third character of a long listing is the owner's write bit: "-rw-r--r--" logs "w",
  // "-r--r--r--" logs "-".
  Script("tools/mode", "{ printf '%s\\n' mode \"$1\" \"$(ls -ld -- \"$1\" | cut -c3)\"; echo " +
                           std::string(kEnd) + "; } >> " + SingleQuoted(Path("calls.log")) + "\n");
  HandOffs({});
}

std::string CompanionTest::Path(const std::string& name) const { return dir.Path(name); }

void CompanionTest::Script(const std::string& name, const std::string& body) const {
  dir.Write(name, "#!/bin/sh\n" + body);
  fs::permissions(Path(name), fs::perms::owner_all);
}

void CompanionTest::HandOffs(const std::vector<std::string>& files, int finalCode, const std::string& target) {
  // A fresh stand-in: its count of runs and its log start again.
  for (const char* name : {"main.count", "main.log", "calls.log"}) fs::remove(Path(name));
  // Files of a longer earlier list would otherwise still be found by the later runs.
  fs::remove_all(Path("handoff"));
  dir.MakeDir("handoff");
  for (std::size_t i = 0; i < files.size(); ++i) dir.Write("handoff/" + std::to_string(i + 1), files[i]);
  const std::string d = SingleQuoted(dir.path());
  // The count goes up before the lookup, so files are numbered from 1: with two files, runs 1 and
  // 2 exit with 200 and run 3 with finalCode. The arguments are printed in a loop because printf
  // without arguments would still write an empty line, which would read back as a word. A relative
  // target lands in the program's current directory, while the count and log stay in the scratch
  // directory.
  Script("bin/vazizir-main",
         "n=$(cat " + d + "/main.count 2>/dev/null || echo 0)\n"
         "n=$((n + 1))\n"
         "echo \"$n\" > " + d + "/main.count\n"
         "{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; echo " + kEnd + "; } >> " + d + "/main.log\n"
         "if [ -f " + d + "/handoff/\"$n\" ]; then\n"
         "  cat " + d + "/handoff/\"$n\" > " + SingleQuoted(target) + "\n"
         "  exit 200\n"
         "fi\n"
         "exit " + std::to_string(finalCode) + "\n");
}

support::ProcessResult CompanionTest::Launch(const std::vector<std::string>& userArgs, const Env& env) {
  return LaunchAs(Path("bin/vazizir"), userArgs, env);
}

support::ProcessResult CompanionTest::LaunchAs(const std::string& launcher, const std::vector<std::string>& userArgs,
                                           const Env& env) {
  // Keyed by name, so a test's setting replaces the default instead of standing beside it as a
  // duplicate.
  std::map<std::string, std::string> settings = {{"PATH", Path("path") + ":" + Path("sys")},
                                                 {"HOME", dir.path()}};
  for (const std::string& setting : env) {
    // Only the first equals sign divides, so a value may contain more of them. Every setting must
    // have one.
    const std::size_t equals = setting.find('=');
    settings[setting.substr(0, equals)] = setting.substr(equals + 1);
  }
  std::vector<std::string> environment;
  for (const auto& [name, value] : settings) environment.push_back(name + "=" + value);
  std::vector<std::string> argv = {launcher};
  argv.insert(argv.end(), userArgs.begin(), userArgs.end());
  return support::RunProcess(argv, environment, std::chrono::seconds(20));
}

std::vector<Call> CompanionTest::MainRuns() const { return ReadBlocks(dir.Read("main.log")); }

std::vector<Call> CompanionTest::Calls() const { return ReadBlocks(dir.Read("calls.log")); }

// The label becomes the first logged word, ahead of whatever the companion appends: "edit" and
// abc.m log as {"edit", "abc.m"}.
std::string CompanionTest::Recorder(const std::string& label) const { return Path("tools/record") + " " + label; }

std::string CompanionTest::ModeRecorder() const { return Path("tools/mode"); }

}  // namespace test
