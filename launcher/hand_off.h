// Carrying out the hand-off file that the program leaves with exit code 200.
#pragma once

#include <string_view>

namespace launcher {

// Every line of the file with that DOS name, in order. The file is read whole first, closed and
// erased, so that no game or editor holds it or reads from it, and none is left behind.
void CarryOutHandOff(std::string_view dosName);

}  // namespace launcher
