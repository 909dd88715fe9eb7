// vazizir --find: where the player's emulators have the game.
#pragma once

namespace launcher {

// Lists each directory found with the configuration and drive it comes from and the command to
// start on it; 0 when one is found, 1 when none is (after a line that says where it looked).
[[nodiscard]] int RunFind();

}  // namespace launcher
