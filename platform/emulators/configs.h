// The emulators' configurations a player has: where each emulator keeps its own on this host,
// and one more named by VAZIZIR_DOSBOX_CONF, each read for its [autoexec] mounts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/emulators/autoexec.h"
#include "platform/files/dos_error.h"

namespace emulators {

enum class Emulator { kDosbox, kDosboxStaging, kDosboxX, kNamed };

// The folders the places are found under; "" for one the host does not have.
struct HostFolders {
  std::string home;          // POSIX's HOME
  std::string config;        // XDG_CONFIG_HOME, or ~/.config
  std::string localAppData;  // Windows' LOCALAPPDATA
};
// This host's, from its environment.
[[nodiscard]] HostFolders ThisHostFolders();

// A folder that may hold configurations, and the names there that are some: the emulators put
// their version in the name (dosbox-0.74-3.conf).
struct Place {
  Emulator emulator;
  std::string folder;
  std::string_view prefix;
  std::string_view suffix;
};
// Every place of every emulator under the folders the host has, most used emulator first.
[[nodiscard]] std::vector<Place> Places(const HostFolders& folders);

struct Configuration {
  Emulator emulator;
  std::string path;
  Autoexec autoexec;
};
struct Unread {
  std::string path;
  dos::DosError error;
};
struct Found {
  std::vector<Configuration> configurations;
  std::vector<Unread> unread;
};

// The named file first, then each place's files in byte order of their names. A place whose
// folder is not there is no failure; a file there that cannot be read is one, kept in unread.
[[nodiscard]] Found ReadConfigurations(const std::vector<Place>& places, const std::optional<std::string>& named,
                                       const HostFolders& folders);
// The one line that says a configuration was passed over.
[[nodiscard]] std::string UnreadLine(const Unread& unread);

}  // namespace emulators
