// Text looked through eight bytes at a time, in one machine word: the line ends of a file read
// and the keywords of its lines are searched in every byte of every mission, and most lines are
// too short for memchr's start to pay. Each byte is looked at once, in a few word operations.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace dos {

inline constexpr std::size_t kWordBytes = sizeof(std::uint64_t);

// The eight bytes from p as a word in the machine's byte order, which FirstMarked knows.
[[nodiscard]] inline std::uint64_t LoadWord(const char* p) {
  std::uint64_t word = 0;
  std::memcpy(&word, p, kWordBytes);
  return word;
}

// The top bit of each byte of word that equals c, and no other bit. Exact for every byte (no
// borrow runs from one byte into the next), so the marks may be read in either byte order.
[[nodiscard]] constexpr std::uint64_t MarkBytes(std::uint64_t word, char c) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7f;
  const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// Each byte's bit 5 set: an ASCII letter in lower case, whichever case it had.
[[nodiscard]] constexpr std::uint64_t LowerLetters(std::uint64_t word) { return word | 0x2020202020202020; }

// The offset in its word of the first byte marked; marks must not be 0.
[[nodiscard]] constexpr std::size_t FirstMarked(std::uint64_t marks) {
  const int bit = std::endian::native == std::endian::little ? std::countr_zero(marks) : std::countl_zero(marks);
  return static_cast<std::size_t>(bit) / 8;
}

// The mark that ends the search and is then dropped: its word's first mark.
[[nodiscard]] constexpr std::uint64_t DropFirstMark(std::uint64_t marks) {
  if constexpr (std::endian::native == std::endian::little) return marks & (marks - 1);
  return marks & ~(std::uint64_t{1} << (63 - std::countl_zero(marks)));
}

}  // namespace dos
