// The custom mission editor: every mission of the game directory in a picker, and the "Modify
// custom mission" box with its actions.
#pragma once

namespace missions {

void RunMissionEditor();

}  // namespace missions
