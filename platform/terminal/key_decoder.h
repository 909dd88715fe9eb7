// The bytes a terminal sends for its keys and its mouse, turned into the key presses of the PC
// keyboard and the presses of the mouse, in the order they came. The decoder reads no clock:
// every call says what time it is, so a test can play any timing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/dos/keyboard.h"
#include "platform/dos/mouse.h"

namespace dos {

constexpr int kDefaultEscapeDelayMs = 50;
// An escape sequence or a UTF-8 character still unfinished after this long never will be.
constexpr int kIncompleteSequenceMs = 500;

// A key, or a press of the mouse on a cell of the screen.
using TerminalInput = std::variant<KeyPress, MouseEvent>;
using TerminalInputs = std::vector<TerminalInput>;

class KeyDecoder {
 public:
  explicit KeyDecoder(int escapeDelayMs = kDefaultEscapeDelayMs) : escapeDelayMs_(escapeDelayMs) {}

  // Bytes that arrived at nowMs, with whatever a deadline up to nowMs settles before and after.
  TerminalInputs Feed(std::string_view bytes, std::int64_t nowMs);

  // No byte came until nowMs: once the deadline has passed, a lone ESC is the Esc key and any
  // other unfinished sequence is dropped.
  TerminalInputs Expire(std::int64_t nowMs);

  // When Expire has something to do; nothing while no sequence is pending.
  std::optional<std::int64_t> Deadline() const;

 private:
  void Take(std::uint8_t byte, std::int64_t nowMs, TerminalInputs& keys);
  void TakeFirst(std::uint8_t byte, std::int64_t nowMs, TerminalInputs& keys);
  void TakeEscape(std::uint8_t byte, std::int64_t nowMs, TerminalInputs& keys);
  void TakeUtf8(std::uint8_t byte, std::int64_t nowMs, TerminalInputs& keys);
  void TakeX10Report(std::uint8_t byte, std::int64_t nowMs, TerminalInputs& keys);

  int escapeDelayMs_;
  std::string pending_;  // the bytes of the unfinished escape sequence or UTF-8 character
  std::int64_t pendingSinceMs_ = 0;
};

}  // namespace dos
