#include "platform/emulators/configs.h"
#include "platform/files/host_fs.h"

namespace emulators {

HostFolders ThisHostFolders() {
  HostFolders folders;
  folders.home = dos::HostSetting("HOME").value_or("");
  // The emulators follow the XDG rule: its folder where the variable names one, else ~/.config.
  folders.config = dos::HostSetting("XDG_CONFIG_HOME").value_or(folders.home.empty() ? "" : folders.home + "/.config");
  return folders;
}

}  // namespace emulators
