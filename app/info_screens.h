// The About box over the main menu, and the farewell screen of a normal end.
#pragma once

namespace app {

void ShowAboutBox();
void ShowFarewellScreen();

}  // namespace app
