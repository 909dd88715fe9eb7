// The bytes a terminal sends for its keys, turned into the key presses of the PC keyboard.
// The decoder reads no clock: every call says what time it is, so a test can play any timing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/keyboard.h"

namespace dos {

constexpr int kDefaultEscapeDelayMs = 50;
// An escape sequence or a UTF-8 character still unfinished after this long never will be.
constexpr int kIncompleteSequenceMs = 500;

class KeyDecoder {
 public:
  explicit KeyDecoder(int escapeDelayMs = kDefaultEscapeDelayMs) : escapeDelayMs_(escapeDelayMs) {}

  // Bytes that arrived at nowMs, with whatever a deadline up to nowMs settles before and after.
  std::vector<KeyPress> Feed(std::string_view bytes, std::int64_t nowMs);

  // No byte came until nowMs: once the deadline has passed, a lone ESC is the Esc key and any
  // other unfinished sequence is dropped.
  std::vector<KeyPress> Expire(std::int64_t nowMs);

  // When Expire has something to do; nothing while no sequence is pending.
  std::optional<std::int64_t> Deadline() const;

 private:
  void Take(std::uint8_t byte, std::int64_t nowMs, std::vector<KeyPress>& keys);
  void TakeFirst(std::uint8_t byte, std::int64_t nowMs, std::vector<KeyPress>& keys);
  void TakeEscape(std::uint8_t byte, std::int64_t nowMs, std::vector<KeyPress>& keys);
  void TakeUtf8(std::uint8_t byte, std::int64_t nowMs, std::vector<KeyPress>& keys);

  int escapeDelayMs_;
  std::string pending_;  // the bytes of the unfinished escape sequence or UTF-8 character
  std::int64_t pendingSinceMs_ = 0;
};

}  // namespace dos
