/*
 * Puts the session's shared state back to its defaults.
 */
#include "session/run_state.h"

namespace session {

// Assigns in place, so references such as GameDir stay bound to Run.
void ResetRunState() { Run = RunState{}; }

}  // namespace session
