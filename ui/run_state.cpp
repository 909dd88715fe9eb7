#include "ui/run_state.h"

namespace ui {

void ResetRunState() { Run = RunState{}; }

}  // namespace ui
