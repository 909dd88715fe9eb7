// Checks of a part of the screen, polled on a live session until they pass: for the boxes a
// test looks at alone, where a whole expected screen would be more than it means to check.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "tests/e2e/expected_screens.h"
#include "tests/e2e/names.h"

namespace e2e {

using ScreenCheck = std::function<testing::AssertionResult(const Screen&)>;

// Polls until the check passes; on timeout its last complaint and the screen it was about.
testing::AssertionResult Eventually(const TmuxSession& session, const ScreenCheck& check);

// The cell's foreground and background are those of the PC attribute (of a space, the background).
bool Coloured(const Cell& cell, std::uint8_t attribute);

}  // namespace e2e
