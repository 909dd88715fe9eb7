// The [autoexec] section of a DOS emulator's configuration, as far as it tells where the
// emulator's drives are on the host and where its prompt stands when the section has run: the
// mount and unmount lines, drive changes and cd. Everything else in it (the game started, echo,
// imgmount, a line spelt in a way the emulator itself would refuse) says nothing we could rely
// on, so it is passed over rather than guessed at.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace emulators {

enum class MountKind { kDirectory, kCdRom, kFloppy };

struct Mount {
  char drive = 'C';  // upper case
  std::string hostPath;
  MountKind kind = MountKind::kDirectory;
  bool operator==(const Mount&) const = default;
};

// How the emulator reads a host path on the host it runs on. The emulators expand a leading ~
// only on POSIX hosts; a relative path is relative to the directory the emulator runs in, which
// is the configuration's own folder when we start it.
struct PathRules {
  bool windows = false;
  std::string home;       // "" where the host has none: a ~ path is then not understood
  std::string configDir;  // the configuration's folder, for relative paths
};

struct Autoexec {
  std::vector<Mount> mounts;  // in the order the lines leave them, one a drive
  char drive = 'Z';           // the drive the prompt is on at the end; Z: is the emulators' own
  // The DOS directory of each drive, A: first, as cd left it: "" its root, else "KYR\SOURCE"
  // without a leading backslash, in the letter case the lines gave.
  std::array<std::string, 26> directories{};
  bool operator==(const Autoexec&) const = default;
};

// The host path the emulator takes a path word for; nothing for a ~name, whose account we would
// have to look up, or a relative path with no folder to take it from.
[[nodiscard]] std::optional<std::string> HostPath(const std::string& given, const PathRules& rules);

// The section of one configuration's text, section names in any case. Later [autoexec]
// sections go on where the one before stopped, as the emulators join them.
[[nodiscard]] Autoexec ReadAutoexec(std::string_view text, const PathRules& rules);

// Where a line is split into words as the emulators' command line does it: at blanks, a
// double-quoted stretch kept whole without its quotes. Nothing when a quote is left open.
[[nodiscard]] bool SplitCommandWords(std::string_view line, std::vector<std::string>& words);

}  // namespace emulators
