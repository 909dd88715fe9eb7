#include "platform/dos/keyboard.h"

#include <deque>

#include "platform/dos/backend.h"
#include "platform/dos/frame_pacing.h"

namespace dos {
namespace {

std::deque<std::uint8_t> Buffer;

}  // namespace

void ClearKeyboard() { Buffer.clear(); }

void PushKey(std::uint8_t character, std::uint8_t scan) {
  Buffer.push_back(character);
  if (character == 0) Buffer.push_back(scan);
}

bool KeyBuffered() { return !Buffer.empty(); }

bool KeyPressed() {
  if (Buffer.empty()) CurrentBackend().PumpInput(InputWait::kCollect);
  KeyChecked(!Buffer.empty());
  return !Buffer.empty();
}

std::uint8_t ReadKey() {
  while (!KeyPressed()) IdleHook();
  const std::uint8_t byte = Buffer.front();
  Buffer.pop_front();
  return byte;
}

}  // namespace dos
