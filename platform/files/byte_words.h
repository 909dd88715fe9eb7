// Text looked through eight bytes at a time, in one machine word: the line ends of a file read
// and the keywords of its lines are searched in every byte of every mission, and most lines are
// too short for memchr's start to pay. Each byte is looked at once, in a few word operations
// that mark the places worth a closer look.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace dos {

inline constexpr std::size_t kWordBytes = sizeof(std::uint64_t);

// The eight bytes from p as a word in the machine's byte order, which FirstMarked knows.
[[nodiscard]] inline std::uint64_t LoadWord(const char* p) {
  std::array<char, kWordBytes> bytes{};
  std::copy_n(p, kWordBytes, bytes.begin());
  return std::bit_cast<std::uint64_t>(bytes);
}

inline constexpr std::uint64_t kOnes = 0x0101010101010101;
inline constexpr std::uint64_t kHighs = 0x8080808080808080;

// The top bit of each byte of word below n (n at most 128), and maybe of a few bytes besides,
// which a borrow from a byte marked reaches: the places to look at, every one a caller compares.
[[nodiscard]] constexpr std::uint64_t MarkBytesBelow(std::uint64_t word, unsigned char n) {
  return (word - kOnes * n) & ~word & kHighs;
}

// Likewise of each byte that equals c.
[[nodiscard]] constexpr std::uint64_t MarkBytes(std::uint64_t word, char c) {
  return MarkBytesBelow(word ^ (kOnes * static_cast<unsigned char>(c)), 1);
}

// Each byte's bit 5 set: an ASCII letter in lower case, whichever case it had.
[[nodiscard]] constexpr std::uint64_t LowerLetters(std::uint64_t word) { return word | 0x2020202020202020; }

// The offset in its word of the first byte marked; marks must not be 0.
[[nodiscard]] constexpr std::size_t FirstMarked(std::uint64_t marks) {
  const int bit = std::endian::native == std::endian::little ? std::countr_zero(marks) : std::countl_zero(marks);
  return static_cast<std::size_t>(bit) / 8;
}

// The marks without their first, for the next place to look at.
[[nodiscard]] constexpr std::uint64_t DropFirstMark(std::uint64_t marks) {
  if constexpr (std::endian::native == std::endian::little) return marks & (marks - 1);
  return marks & ~(std::uint64_t{1} << (63 - std::countl_zero(marks)));
}

}  // namespace dos
