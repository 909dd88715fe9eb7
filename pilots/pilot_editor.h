// The pilot cheats: the roster in a picker, and four changes to the chosen pilot's file.
#pragma once

namespace pilots {

void RunPilotEditor();

}  // namespace pilots
