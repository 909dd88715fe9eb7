// The peak resident memory of the real program over a short session in a real terminal.
#pragma once

#include <string_view>

namespace bench {

// VmHWM in kB, read just before the last Esc ends the program: the main menu, the pilot list
// of 30 pilots, the mission list of 30 missions, the About box. Throws when the session does
// not reach a screen it should.
long PeakResidentKb(std::string_view program);

}  // namespace bench
