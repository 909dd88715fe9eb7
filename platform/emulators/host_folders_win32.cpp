#include "platform/emulators/configs.h"
#include "platform/files/host_fs.h"

namespace emulators {

// The emulators' Windows builds keep their configurations under LOCALAPPDATA alone, and expand
// no ~, so no home is given.
HostFolders ThisHostFolders() {
  HostFolders folders;
  folders.localAppData = dos::HostSetting("LOCALAPPDATA").value_or("");
  return folders;
}

}  // namespace emulators
