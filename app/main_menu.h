// The main menu: the main loop of the program, from which every other screen is reached.
#pragma once

namespace app {

// The version check and warning first, then the menu until Esc or a hand-off.
void MainMenu();

}  // namespace app
