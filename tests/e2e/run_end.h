// How a run in tmux comes to its end.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/names.h"

namespace e2e {

// Waits for the run to end with this exit code; fails, with the screen, when it does not end in
// time or ends with another. `exit` is how it ended, for a test that checks more.
testing::AssertionResult EndsWith(const TmuxSession& session, int code, std::optional<Exit>& exit);

// The terminal as the run found it, for a shell to go on with: the cursor shown at the start of
// `row`, the modes as they were, a shell's, no mouse reports, and no colour set.
testing::AssertionResult LeftAsFound(const TmuxSession& session, const Exit& exit, int row);

// What a normal end leaves behind the farewell: that, with the cursor on the line below it.
testing::AssertionResult LeftAfterFarewell(const TmuxSession& session, const Exit& exit);

// What an end that no screen of the program's closes (a fatal error, an ending signal) leaves in
// a pane as tall as the screen: `picture`, the program's last screen, scrolled up for the line
// below it and the lines of `report`, which start in column 1 in the default colours; then the
// terminal as found, with the cursor at the start of the last row, where the shell's prompt
// comes, in the default colours. Writes that prompt, so check it last.
testing::AssertionResult LeftBelowThePicture(const TmuxSession& session, const Exit& exit, const Screen& picture,
                                             const std::vector<std::string>& report);

}  // namespace e2e
