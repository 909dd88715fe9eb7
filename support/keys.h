// Key presses as the headless console's script takes them, for the key scripts of the tests,
// the benchmarks and the fuzzers.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/dos/headless.h"
#include "platform/dos/mouse.h"
#include "platform/dos/scan_codes.h"

namespace support::key {

constexpr dos::ScriptKey Extended(std::uint8_t scan) { return {0, scan, std::nullopt}; }
constexpr dos::ScriptKey Char(char c) { return {static_cast<std::uint8_t>(c), 0, std::nullopt}; }
// A press of the mouse on the cell at column, row (1-based).
constexpr dos::ScriptKey Mouse(dos::MouseButton button, int column, int row) {
  return {0, dos::scan::kMouse, dos::MouseEvent{button, column, row}};
}
constexpr dos::ScriptKey F1 = Extended(dos::scan::kF1);
constexpr dos::ScriptKey Up = Extended(dos::scan::kUp);
constexpr dos::ScriptKey Down = Extended(dos::scan::kDown);
constexpr dos::ScriptKey Left = Extended(dos::scan::kLeft);
constexpr dos::ScriptKey Right = Extended(dos::scan::kRight);
constexpr dos::ScriptKey Home = Extended(dos::scan::kHome);
constexpr dos::ScriptKey End = Extended(dos::scan::kEnd);
constexpr dos::ScriptKey PgUp = Extended(dos::scan::kPgUp);
constexpr dos::ScriptKey PgDn = Extended(dos::scan::kPgDn);
constexpr dos::ScriptKey Enter = Char('\r');
constexpr dos::ScriptKey Esc = Char('\x1b');
constexpr dos::ScriptKey Space = Char(' ');

}  // namespace support::key
