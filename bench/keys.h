// Key presses as the headless console's script takes them.
#pragma once

#include "platform/headless.h"

namespace bench::key {

constexpr dos::ScriptKey Extended(std::uint8_t scan) { return {0, scan}; }
constexpr dos::ScriptKey Char(char c) { return {static_cast<std::uint8_t>(c), 0}; }
constexpr dos::ScriptKey Down = Extended(80);
constexpr dos::ScriptKey Home = Extended(71);
constexpr dos::ScriptKey End = Extended(79);
constexpr dos::ScriptKey Enter = Char('\r');
constexpr dos::ScriptKey Esc = Char('\x1b');

}  // namespace bench::key
