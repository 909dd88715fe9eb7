// The main program: from the launch guard to the exit code.
#pragma once

namespace app {

// Each layer's run state to its value at load time, as a fresh process has it, by the layer's own
// reset.
void InitializeProgram();
// Never returns: ends with exit code 0, 200 for a hand-off, or an error number.
[[noreturn]] void RunProgram();

}  // namespace app
