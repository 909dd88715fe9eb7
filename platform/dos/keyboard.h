// The BIOS keyboard buffer as the CRT unit saw it: an ordinary key is its character, an extended
// key is a 0 followed by its scan code.
#pragma once

#include <cstdint>

namespace dos {

// As the BIOS buffer holds a key: an ordinary key is its character, an extended key is
// character 0 and its scan code.
struct KeyPress {
  std::uint8_t character = 0;
  std::uint8_t scan = 0;
  friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

void ClearKeyboard();

// For the backends: one key press into the buffer. Scan codes matter only when character is 0.
void PushKey(std::uint8_t character, std::uint8_t scan);

// True when the buffer holds a key already; asks the backend for nothing and shows no frame.
bool KeyBuffered();

// True when a key is waiting. Finding none, the frame may go out: the program is about to poll
// again (see frame_pacing.h).
bool KeyPressed();

// The next byte of the buffer; waits, idle, while there is none.
std::uint8_t ReadKey();

}  // namespace dos
