#include "platform/terminal/cp437.h"

#include <string_view>

namespace dos {
namespace {

constexpr std::uint8_t kShadeLight = 0xB0;
constexpr std::uint8_t kShadeDark = 0xB2;
constexpr std::uint8_t kBoxLast = 0xDA;
constexpr std::uint8_t kBlocksFirst = 0xDB;
constexpr std::uint8_t kGreekFirst = 0xE0;

// The ASCII stand-ins outside ASCII, the boxes and the shades, row by row as the code page's glyphs:
// each picture by its shape or its name, a letter without its accent, a currency by its letter,
// a Greek letter by the Latin one it looks like.
constexpr std::string_view kControlStandIns = " oOv****#o#mfdd*><|!PS-|^v><L-^v";
constexpr char kHouseStandIn = '^';  // 0x7F
constexpr std::string_view kLatinStandIns = "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--//!<>";
constexpr std::string_view kBlockStandIns = "#-||-";
constexpr std::string_view kGreekStandIns = "aBGpSsutFOOd8fen=+><||/~o..vn2# ";
static_assert(kControlStandIns.size() == 0x20 && kLatinStandIns.size() == kShadeLight - 0x80 &&
              kBlockStandIns.size() == kGreekFirst - kBlocksFirst && kGreekStandIns.size() == 0x100 - kGreekFirst);

constexpr char BoxStandIn(std::uint8_t code) {
  switch (code) {
    case 0xB3:  // │
    case 0xBA:  // ║
      return '|';
    case 0xC4:  // ─
      return '-';
    case 0xCD:  // ═
      return '=';
    default:  // every other box piece is a corner or a junction
      return '+';
  }
}

}  // namespace

char Cp437AsciiStandIn(std::uint8_t code) {
  if (code < 0x20) return kControlStandIns[code];
  if (code < 0x7F) return static_cast<char>(code);
  if (code == 0x7F) return kHouseStandIn;
  if (code < kShadeLight) return kLatinStandIns[code - 0x80];
  if (code <= kShadeDark) return ".:#"[code - kShadeLight];
  if (code <= kBoxLast) return BoxStandIn(code);
  if (code < kGreekFirst) return kBlockStandIns[code - kBlocksFirst];
  return kGreekStandIns[code - kGreekFirst];
}

}  // namespace dos
