/*
 * Holds keys and mouse presses as one byte queue and hands them out a byte at a time. The backend
 * fills it through PushKey and PushMouse when PumpInput is called; KeyPressed reports each look to
 * the frame pacing, and ReadKey alternates KeyPressed with IdleHook until a byte is there.
 */
#include "platform/dos/keyboard.h"

#include <iterator>
#include <utility>

#include "platform/dos/backend.h"
#include "platform/dos/frame_pacing.h"
#include "platform/dos/machine.h"
#include "platform/dos/mouse.h"
#include "platform/dos/scan_codes.h"

namespace dos {
namespace {

std::deque<std::uint8_t>& Buffer = Machine.KeyBuffer;

}  // namespace

void ClearKeyboard() {
  Buffer.clear();
  Machine.MouseEvents.clear();
}

void PushKey(std::uint8_t character, std::uint8_t scan) {
  Buffer.push_back(character);
  if (character == 0) Buffer.push_back(scan);
}

void PushMouse(const MouseEvent& event) {
  // Each mark has one event in MouseEvents, in the same order, and TakeMouse relies on that
  // pairing.
  PushKey(0, scan::kMouse);
  Machine.MouseEvents.push_back(event);
}

std::optional<MouseEvent> TakeMouse() {
  if (Machine.MouseEvents.empty()) return std::nullopt;
  const MouseEvent event = Machine.MouseEvents.front();
  Machine.MouseEvents.pop_front();
  return event;
}

void DropMousePresses() {
  // No key check: one that found nothing would let the screen out as the one the user waits at.
  CurrentBackend().PumpInput(InputWait::kCollect);
  std::deque<std::uint8_t> keys;
  for (auto byte = Buffer.begin(); byte != Buffer.end(); ++byte) {
    // The walk goes key by key, so 254 counts as the mouse mark only after a 0. A 0 at the very
    // end has no scan code to test and is kept.
    if (*byte != 0 || std::next(byte) == Buffer.end()) {
      keys.push_back(*byte);
      continue;
    }
    const std::uint8_t scan = *++byte;
    if (scan == scan::kMouse) continue;
    keys.push_back(0);
    keys.push_back(scan);
  }
  Buffer = std::move(keys);
  Machine.MouseEvents.clear();
}

bool KeyBuffered() { return !Buffer.empty(); }

bool KeyPressed() {
  if (Buffer.empty()) CurrentBackend().PumpInput(InputWait::kCollect);
  KeyChecked(!Buffer.empty());
  return !Buffer.empty();
}

std::uint8_t ReadKey() {
  while (!KeyPressed()) IdleHook();
  // An extended key takes two calls: the first returns 0, the second its scan code.
  const std::uint8_t byte = Buffer.front();
  Buffer.pop_front();
  return byte;
}

}  // namespace dos
