// The blue shaded desktop with the title bar, and the plain screen the program leaves behind.
#pragma once

namespace app {

void ShowTitleScreen();
// Light grey on black, cleared, the cursor shown again.
void RestoreScreen();

}  // namespace app
