// The scan codes of the PC keyboard's extended keys: the key buffer holds a 0 and then one of
// these, and ReadKeyCode turns the pair into 128 + the code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

namespace dos::scan {

constexpr std::uint8_t kF1 = 59;  // F1 to F10 are 59 to 68
constexpr std::uint8_t kF10 = 68;
constexpr std::uint8_t kHome = 71;
constexpr std::uint8_t kUp = 72;
constexpr std::uint8_t kPgUp = 73;
constexpr std::uint8_t kLeft = 75;
constexpr std::uint8_t kRight = 77;
constexpr std::uint8_t kEnd = 79;
constexpr std::uint8_t kDown = 80;
constexpr std::uint8_t kPgDn = 81;
constexpr std::uint8_t kIns = 82;
constexpr std::uint8_t kDel = 83;
// No key of the PC gives it: the mark of a press of the mouse (see mouse.h).
constexpr std::uint8_t kMouse = 0xFE;

// Alt with a letter (either case) or a digit: the BIOS gives 0 and the scan code of the key's
// place on the keyboard, row by row from Q, A and Z, and 120 to 129 for 1 to 9 and 0.
constexpr std::optional<std::uint8_t> AltScan(char c) {
  constexpr std::string_view kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  constexpr std::uint8_t kRowStarts[] = {16, 30, 44};
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (std::size_t row = 0; row < std::size(kRows); ++row) {
    if (const std::size_t at = kRows[row].find(c); at != std::string_view::npos)
      return static_cast<std::uint8_t>(kRowStarts[row] + at);
  }
  if (c >= '1' && c <= '9') return static_cast<std::uint8_t>(120 + (c - '1'));
  if (c == '0') return 129;
  return std::nullopt;
}

}  // namespace dos::scan
