// The game started as the player starts it: in the emulator whose configuration mounts the game's
// directory, with that configuration.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/emulators/configs.h"

namespace launcher {

struct EmulatorStart {
  std::vector<std::string> argv;
  std::string startIn;  // the configuration's folder, which its relative paths are taken from
};

// For the configuration whose mounts hold gameDir, whose emulator is installed, and whose own
// [autoexec] ends in that directory, else the first that holds it, in the order they were read:
// the emulator with that configuration, going to the game's drive and
// directory once the configuration's own [autoexec] has run, calling KYR.BAT there and ending
// when it ends. Nothing when no configuration holds it.
[[nodiscard]] std::optional<EmulatorStart> StartInConfiguration(const emulators::Found& found,
                                                                const std::string& gameDir);

}  // namespace launcher
