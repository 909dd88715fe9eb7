#include "launcher/drive_defaults.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "launcher/game_search.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_fs.h"
#include "platform/protocol/companion_protocol.h"

namespace launcher {

namespace {

// Whether the host directory a drive's mount names has the DOS directory path below it ("KYR\",
// with or without the drive and the backslashes around it).
bool HoldsDosDirectory(const std::string& root, std::string_view path) {
  std::optional<std::string> dir = root;
  std::size_t at = path.size() >= 2 && path[1] == ':' ? 2 : 0;
  while (dir && at < path.size()) {
    const std::size_t end = std::min(path.find('\\', at), path.size());
    if (end > at) dir = FolderCalled(*dir, path.substr(at, end - at));
    at = end + 1;
  }
  return dir.has_value();
}

}  // namespace

void TakeDrivesFromConfiguration(const emulators::Found& found) {
  const std::string_view gameDir = dos::companion::kDeveloperGameDir;
  const char drive = gameDir.front();
  for (const emulators::Configuration& configuration : found.configurations) {
    const auto& mounts = configuration.autoexec.mounts;
    const auto holding = std::ranges::find_if(mounts, [&](const emulators::Mount& mount) {
      return mount.drive == drive && HoldsDosDirectory(mount.hostPath, gameDir);
    });
    if (holding == mounts.end()) continue;
    for (const emulators::Mount& mount : mounts) {
      const std::string variable = dos::DriveVariable(mount.drive);
      // Nothing better to do where the host refuses: the drive stays unset, and the note after the
      // run names the variable.
      if (!dos::HostSetting(variable)) static_cast<void>(dos::SetHostSetting(variable, mount.hostPath));
    }
    return;
  }
}

}  // namespace launcher
