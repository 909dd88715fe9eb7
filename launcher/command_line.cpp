#include "launcher/command_line.h"

#include <algorithm>
#include <string_view>

#include "platform/files/dos_names.h"
#include "platform/files/working_dir.h"
#include "platform/protocol/companion_protocol.h"

namespace launcher {

namespace {

bool Has(const std::vector<std::string>& words, std::string_view word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

bool IsOwnOption(std::string_view word) { return word == "--help" || word == "-h" || word == "--version"; }

// The program's own parameters, in any case: only "DVQ" spelt so and first among them selects the
// developer directories, which is the program's own rule; the others are passed on as they are.
bool IsProgramParameter(const std::string& word) {
  const std::string upper = dos::UpperAscii(word);
  return upper == dos::companion::kDeveloperValue || upper == "-I" || upper == "/I";
}

CommandLine Refused(std::string trouble) {
  CommandLine line;
  line.request = Request::Refuse;
  line.trouble = std::move(trouble);
  return line;
}

// [DIR] --restore [RUN [FILE ...]]: the game directory, when given, is where the backups are.
CommandLine RestoreLine(const std::vector<std::string>& userArgs) {
  CommandLine line;
  line.request = Request::Restore;
  auto word = std::find(userArgs.begin(), userArgs.end(), "--restore");
  if (word != userArgs.begin()) {
    if (word != userArgs.begin() + 1 || !dos::UserDirectoryExists(userArgs.front())) {
      return Refused("--restore takes only the game's directory before it");
    }
    line.gameDir = userArgs.front();
  }
  ++word;
  if (word != userArgs.end()) line.restoreRun = *word++;
  line.restoreFiles.assign(word, userArgs.end());
  const auto option = std::ranges::find_if(line.restoreFiles, [](const std::string& w) { return w.starts_with("-"); });
  if (line.restoreRun.starts_with("-")) return Refused("--restore takes a run, not " + line.restoreRun);
  if (option != line.restoreFiles.end()) return Refused("--restore takes a run and its files, not " + *option);
  return line;
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& userArgs) {
  const bool own = Has(userArgs, "--help") || Has(userArgs, "-h") || Has(userArgs, "--version");
  if (!own && Has(userArgs, "--restore")) return RestoreLine(userArgs);
  if (!own && Has(userArgs, "--find")) {
    if (userArgs.size() != 1) return Refused("--find takes nothing else");
    CommandLine line;
    line.request = Request::Find;
    return line;
  }
  CommandLine line;
  if (Has(userArgs, "--help") || Has(userArgs, "-h")) {
    line.request = Request::Help;
  } else if (Has(userArgs, "--version")) {
    line.request = Request::Version;
  }
  for (const std::string& word : userArgs) {
    if (IsOwnOption(word)) continue;
    if (IsProgramParameter(word)) {
      line.programArgs.push_back(word);
      continue;
    }
    const bool directory = !word.starts_with("-") && dos::UserDirectoryExists(word);
    // The usage and the version are answered whatever else the line holds; the usage names the
    // directory given, when one is.
    if (line.request != Request::Run) {
      if (directory && line.gameDir.empty()) line.gameDir = word;
      continue;
    }
    if (!directory) {
      return Refused(word.starts_with("-") ? "unknown option " + word
                                           : word + " is no option and no directory that is there");
    }
    if (!line.gameDir.empty()) return Refused("two game directories, " + line.gameDir + " and " + word);
    line.gameDir = word;
  }
  return line;
}

}  // namespace launcher
