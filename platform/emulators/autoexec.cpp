/*
 * Works out which host paths the autoexec section of an emulator configuration mounts as drives,
 * and which drive and directories are current when it ends. ReadAutoexec cuts the text into lines,
 * follows the section headers and passes the lines of that section to a SectionReader, which
 * applies mount, drive change and cd to a single result. Order matters: a drive can be entered
 * only after an earlier line has mounted it. A line that is not understood changes nothing.
 */
#include "platform/emulators/autoexec.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "platform/files/dos_names.h"

namespace emulators {

namespace {

[[nodiscard]] bool IsBlank(char c) { return c == ' ' || c == '\t'; }

[[nodiscard]] char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A carriage return is cut at the end only, so files with CRLF line ends read like the others.
[[nodiscard]] std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && (IsBlank(line.back()) || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

[[nodiscard]] bool IsLetter(char c) { return Lower(c) >= 'a' && Lower(c) <= 'z'; }

// Takes an upper-case letter, as DriveWord returns it: 'C' gives 2. A lower-case one would index
// past the drives.
[[nodiscard]] std::size_t DriveIndex(char drive) { return static_cast<std::size_t>(drive - 'A'); }

// "c" or "c:", in either case, as the mount command takes its drive.
[[nodiscard]] std::optional<char> DriveWord(std::string_view word) {
  if (word.empty() || word.size() > 2 || !IsLetter(word[0]) || (word.size() == 2 && word[1] != ':')) return {};
  return static_cast<char>(Lower(word[0]) - 'a' + 'A');
}

// The path must not be empty, which HostPath has ruled out. Under Windows "C:\GAMES" and
// "\\server\share" are absolute, while "C:GAMES" is not.
[[nodiscard]] bool IsAbsolute(std::string_view path, bool windows) {
  if (!windows) return path.front() == '/';
  const bool driveRooted = path.size() >= 3 && IsLetter(path[0]) && path[1] == ':' && (path[2] == '\\' || path[2] == '/');
  return driveRooted || path.starts_with("\\\\");
}

// Options of mount that take the next word as their value, and those that stand alone: what
// they set changes nothing of where the drive is.
constexpr std::string_view kValueOptions[] = {"-label", "-size", "-freesize", "-usecd"};
// An option that MountLine finds in neither list, and that is not -u or -t, makes it drop the
// whole line.
constexpr std::string_view kFlagOptions[] = {"-ioctl", "-noioctl", "-aspi", "-ro", "-nocachedir"};

struct MountTypeName {
  std::string_view name;
  MountKind kind;
};
constexpr MountTypeName kMountTypes[] = {
    {"dir", MountKind::kDirectory}, {"cdrom", MountKind::kCdRom}, {"floppy", MountKind::kFloppy}};

// Carries the state from one line to the next. It holds the rules by reference, so they must
// outlive it.
class SectionReader {
 public:
  explicit SectionReader(const PathRules& rules) : rules_(rules) {}

  void Line(std::string_view line) {
    if (line.starts_with('@')) line.remove_prefix(1);
    std::vector<std::string> words;
    // An unclosed quote drops the whole line.
    if (!SplitCommandWords(line, words) || words.empty()) return;
    const std::string command = dos::LowerAscii(words[0]);
    if (command == "mount") {
      MountLine(words);
    } else if (command.size() == 2 && command[1] == ':' && words.size() == 1) {
      ChangeDrive(command);
    } else if (command == "cd" || command == "chdir") {
      // A cd with no argument, or with more than one, moves nowhere.
      if (words.size() == 2) ChangeDirectory(words[1]);
    } else if (command.starts_with("cd") && command.size() > 2 && (command[2] == '\\' || command[2] == '.') &&
               words.size() == 1) {
      // The shell ends a command's name where its letters end: "cd\kyr" and "cd.." are cd lines.
      ChangeDirectory(words[0].substr(2));
    }
  }

  // Moves the result out, so the reader must not be used afterwards.
  [[nodiscard]] Autoexec Result() && { return std::move(result_); }

 private:
  // The pointer goes into the vector of mounts and is good only until a mount is added or removed.
  [[nodiscard]] Mount* Mounted(char drive) {
    const auto found = std::find_if(result_.mounts.begin(), result_.mounts.end(),
                                    [drive](const Mount& mount) { return mount.drive == drive; });
    return found == result_.mounts.end() ? nullptr : &*found;
  }

  // Sorts the words into options and positional ones first, as options may stand anywhere: "mount
  // c /games -t cdrom" leaves "c" and "/games". Nothing is stored until every word has been
  // accepted.
  void MountLine(const std::vector<std::string>& words) {
    std::vector<std::string> positional;
    MountKind kind = MountKind::kDirectory;
    bool unmount = false;
    for (std::size_t i = 1; i < words.size(); ++i) {
      const std::string word = dos::LowerAscii(words[i]);
      if (!word.starts_with('-')) {
        positional.push_back(words[i]);
      } else if (word == "-u") {
        unmount = true;
      } else if (word == "-t" && i + 1 < words.size()) {
        const std::string type = dos::LowerAscii(words[++i]);
        const auto known = std::find_if(std::begin(kMountTypes), std::end(kMountTypes),
                                         [&type](const MountTypeName& entry) { return entry.name == type; });
        if (known == std::end(kMountTypes)) return;
        kind = known->kind;
      } else if (std::find(std::begin(kValueOptions), std::end(kValueOptions), word) != std::end(kValueOptions) &&
                 i + 1 < words.size()) {
        // Skips the value, which would otherwise count as a positional word. With no value behind
        // it, the option falls through to the next branch and the line is dropped.
        ++i;
      } else if (std::find(std::begin(kFlagOptions), std::end(kFlagOptions), word) == std::end(kFlagOptions)) {
        return;
      }
    }
    const std::optional<char> drive = positional.empty() ? std::nullopt : DriveWord(positional[0]);
    // Z can be neither mounted nor unmounted here; the drive changes below accept it without a
    // mount.
    if (!drive || *drive == 'Z') return;
    if (unmount) {
      if (positional.size() == 1) Unmount(*drive);
      return;
    }
    if (positional.size() != 2 || Mounted(*drive) != nullptr) return;  // the emulators refuse a drive twice
    const std::optional<std::string> path = HostPath(positional[1], rules_);
    if (!path) return;
    result_.mounts.push_back({*drive, *path, kind});
    result_.directories[DriveIndex(*drive)].clear();
  }

  void Unmount(char drive) {
    std::erase_if(result_.mounts, [drive](const Mount& mount) { return mount.drive == drive; });
    result_.directories[DriveIndex(drive)].clear();
    // The current drive must not name a mount that is gone.
    if (result_.drive == drive) result_.drive = 'Z';
  }

  void ChangeDrive(const std::string& command) {
    const std::optional<char> drive = DriveWord(command);
    if (drive && (*drive == 'Z' || Mounted(*drive) != nullptr)) result_.drive = *drive;
  }

  // "KYR", "\KYR\SOURCE", "..", "D:\GAMES": each backslash-separated part taken as DOS takes it.
  void ChangeDirectory(std::string_view path) {
    char drive = result_.drive;
    if (path.size() >= 2 && path[1] == ':') {
      const std::optional<char> named = DriveWord(path.substr(0, 2));
      if (!named || (*named != 'Z' && Mounted(*named) == nullptr)) return;
      drive = *named;
      path.remove_prefix(2);
    }
    // Each drive has its own directory, so "cd D:\GAMES" changes D's and leaves the current drive
    // alone. It is stored without a leading backslash, the root being empty text.
    std::string& directory = result_.directories[DriveIndex(drive)];
    // A leading slash starts from the root. Otherwise the parts build on the present directory:
    // from "KYR\SOURCE", "..\DATA" gives "KYR\DATA".
    std::string changed = path.starts_with('\\') || path.starts_with('/') ? std::string() : directory;
    std::size_t start = 0;
    while (start <= path.size()) {
      std::size_t end = path.find_first_of("\\/", start);
      if (end == std::string_view::npos) end = path.size();
      const std::string_view part = path.substr(start, end - start);
      if (part == "..") {
        const std::size_t last = changed.rfind('\\');
        // At the root, or one level below it, there is no backslash to find and the result is the
        // root.
        changed.erase(last == std::string::npos ? 0 : last);
      } else if (!part.empty() && part != ".") {
        if (!changed.empty()) changed += '\\';
        changed += part;
      }
      start = end + 1;
    }
    // The name is not looked up on the host and keeps the case it was written in.
    directory = changed;
  }

  const PathRules& rules_;
  Autoexec result_;
};

}  // namespace

std::optional<std::string> HostPath(const std::string& given, const PathRules& rules) {
  if (given.empty()) return {};
  if (!rules.windows && given.front() == '~') {
    // Only the user's own home is known, so "~/games" is resolved but "~other/games" is not.
    if (rules.home.empty() || (given.size() > 1 && given[1] != '/')) return {};
    return rules.home + given.substr(1);
  }
  if (IsAbsolute(given, rules.windows)) return given;
  // "\DOS" and "D:DOS" lean on the drive or directory the emulator was started on, which no
  // configuration tells.
  const bool halfRooted = given.front() == '\\' || given.front() == '/' || (given.size() >= 2 && given[1] == ':');
  // Outside Windows a backslash or colon is an ordinary character of a relative name, so only
  // Windows refuses these.
  if (rules.configDir.empty() || (rules.windows && halfRooted)) return {};
  const char separator = rules.windows ? '\\' : '/';
  return rules.configDir + separator + given;
}

// Quotes group and are dropped, even in mid-word: c:"\my games" is one word. A pair with nothing
// inside gives an empty word. On false, words may already hold the first part of the line.
bool SplitCommandWords(std::string_view line, std::vector<std::string>& words) {
  words.clear();
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (IsBlank(c) && !quoted) {
      if (inWord) words.push_back(std::move(word));
      // A moved-from string has no specified content, so it is cleared before the next word.
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) return false;
  if (inWord) words.push_back(std::move(word));
  return true;
}

Autoexec ReadAutoexec(std::string_view text, const PathRules& rules) {
  SectionReader reader(rules);
  bool inAutoexec = false;
  while (!text.empty()) {
    // A last line without a newline ends at the end of the text; the cut below is limited
    // likewise.
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = Trimmed(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    // The emulators drop comment lines in every section before the section sees them.
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      const std::size_t close = line.find(']');
      // A header without a closing bracket leaves the section as it was. A second autoexec section
      // carries on with the same reader, so its lines add to the first.
      if (close != std::string_view::npos) inAutoexec = dos::LowerAscii(line.substr(1, close - 1)) == "autoexec";
      continue;
    }
    if (inAutoexec) reader.Line(line);
  }
  return std::move(reader).Result();
}

}  // namespace emulators
