#include "catalogue/run_state.h"

namespace catalogue {

void ResetRunState() { Run = RunState{}; }

}  // namespace catalogue
