// The CRC-32 of the records: the values zip and PNG give, however the bytes come in pieces, as
// records written by every version of the program carry them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/files/crc32.h"

namespace {

std::uint32_t Crc(std::string_view bytes) { return dos::Crc32(0, bytes.data(), bytes.size()); }

// The definition itself, a bit at a time.
std::uint32_t BitByBit(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc ^= static_cast<unsigned char>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) != 0 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
  }
  return ~crc;
}

TEST(Crc32Test, GivesTheKnownValues) {
  const std::pair<std::string_view, std::uint32_t> rows[] = {
      {"", 0},
      {"a", 0xE8B7BE43u},
      {"123456789", 0xCBF43926u},
      {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
  };
  for (const auto& [bytes, crc] : rows) EXPECT_EQ(Crc(bytes), crc) << bytes;
}

// Every split of a text of a few steps' length, at every start in memory: a piece that ends
// within a step of eight bytes, or begins off a word's border, continues the same CRC.
TEST(Crc32Test, ThePiecesGiveTheCrcOfTheWhole) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += static_cast<char>(i * 37 + 11);
  ASSERT_EQ(Crc(text), BitByBit(text));
  for (std::size_t offset = 0; offset < 8; ++offset) {
    const std::string buffer = std::string(offset, '.') + text;
    const std::string_view whole = std::string_view(buffer).substr(offset);
    for (std::size_t split = 0; split <= whole.size(); ++split) {
      const std::uint32_t first = dos::Crc32(0, whole.data(), split);
      EXPECT_EQ(dos::Crc32(first, whole.data() + split, whole.size() - split), Crc(text)) << offset << " " << split;
    }
  }
}

}  // namespace
