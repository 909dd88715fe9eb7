// The drives of the developer directories as the player's emulator has them.
#pragma once

#include "platform/emulators/configs.h"

namespace launcher {

// The first configuration whose drive holds the developer game directory (C:\VORSK\KYR, in any
// letter case) gives each of its drives to the drive variable of that letter (VAZIZIR_DRIVE_C),
// for the companion and the programs it starts; a variable that is set already keeps its value.
void TakeDrivesFromConfiguration(const emulators::Found& found);

}  // namespace launcher
