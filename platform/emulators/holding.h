// Whether a running emulator has a host directory on one of its drives, told from how it was
// started, as the emulator itself puts its drives together: the [autoexec] sections of the
// configurations it read, then the commands of its -c options, then the folder of the program or
// the directory its first plain argument names, mounted as C:.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/emulators/configs.h"
#include "platform/emulators/mounted.h"
#include "platform/emulators/running.h"

namespace emulators {

struct Holder {
  Emulator emulator;
  DosPlace place;
  bool operator==(const Holder&) const = default;
};

// The first of the running emulators that has hostDir on a drive, and where. Without a -conf
// option an emulator reads the dosbox.conf of its current directory, else its own configurations
// under folders (configs.h); without its arguments (on Windows) only the latter. Nothing when
// none holds it, or when it is where no DOS name can reach (mounted.h).
[[nodiscard]] std::optional<Holder> EmulatorHolding(const std::vector<RunningEmulator>& running, const std::string& hostDir,
                                                    const HostFolders& folders);

}  // namespace emulators
