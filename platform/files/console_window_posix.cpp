#include "platform/files/console_window.h"

namespace dos {

// A terminal's window outlives the programs run in it.
void HoldWindowForReading(int /*exitStatus*/, bool /*notesLeftToRead*/) {}

}  // namespace dos
