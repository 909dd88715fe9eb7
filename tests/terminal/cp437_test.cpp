#include "platform/terminal/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp437Test, NoCodeComesOutAsAControlByte) {
  for (int code = 0; code < 256; ++code) {
    std::string bytes;
    dos::AppendUtf8(bytes, dos::Cp437Glyph(static_cast<std::uint8_t>(code)));
    for (const char byte : bytes) {
      const auto value = static_cast<unsigned char>(byte);
      EXPECT_TRUE(value >= 0x20 && value != 0x7F) << "code " << code;
    }
    const char standIn = dos::Cp437AsciiStandIn(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(standIn >= 0x20 && standIn < 0x7F) << "code " << code;
  }
}

TEST(Cp437Test, AsciiStandIns) {
  const std::pair<std::uint8_t, char> cases[] = {
      {0xB3, '|'}, {0xBA, '|'}, {0xC4, '-'}, {0xCD, '='}, {0xC9, '+'}, {0xBF, '+'}, {0xC5, '+'},
      {0xCE, '+'}, {0xD8, '+'}, {0xB0, '.'}, {0xB1, ':'}, {0xB2, '#'}, {0xDB, '#'}, {0xDC, '-'},
      {0xDF, '-'}, {0xDD, '|'}, {0xDE, '|'}, {0x10, '>'}, {0x1A, '>'}, {0x11, '<'}, {0x1B, '<'},
      {0x18, '^'}, {0x1E, '^'}, {0x19, 'v'}, {0x1F, 'v'}, {0x82, 'e'}, {0x8E, 'A'}, {0x9C, 'L'},
      {0xA4, 'n'}, {0xE1, 'B'}, {0xE3, 'p'}, {0x01, 'o'}, {0x0D, 'd'}, {0x7F, '^'}, {0x00, ' '},
      {0xFF, ' '}, {'A', 'A'},  {'~', '~'},
      // the title marks of the main menu and of the pick lists
      {0xFE, '#'}, {0xF0, '='},
  };
  for (const auto& [code, standIn] : cases) {
    EXPECT_EQ(dos::Cp437AsciiStandIn(code), standIn) << "code " << int{code};
  }
  // Only the question marks, upright and upside down, come out as one.
  for (int code = 0; code < 256; ++code) {
    if (code == '?' || code == 0xA8) continue;
    EXPECT_NE(dos::Cp437AsciiStandIn(static_cast<std::uint8_t>(code)), '?') << "code " << code;
  }
  for (int code = 0xB3; code <= 0xDA; ++code) {
    EXPECT_NE(std::string("+-|=").find(dos::Cp437AsciiStandIn(static_cast<std::uint8_t>(code))),
              std::string::npos)
        << "box piece " << code;
  }
}

}  // namespace
