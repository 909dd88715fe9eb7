// The terminal's reports of the mouse, as the key decoder finds them among the keys: the SGR form
// (ESC [ < code ; column ; row M for a press, m for a release) that the program asks for, and the
// X10 form (ESC [ M and three bytes, each 32 above its value) of a terminal that knows only that.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/dos/mouse.h"

namespace dos {

// The first bytes of an SGR report; of an X10 report, and its whole length with the three bytes
// of its values.
inline constexpr std::string_view kSgrReportStart = "\x1b[<";
inline constexpr std::string_view kX10ReportStart = "\x1b[M";
inline constexpr std::size_t kX10ReportLength = kX10ReportStart.size() + 3;

// A whole sequence ESC [ < ... M or m; nothing for a release, a motion, a press with a modifier,
// a cell off the screen, or a report that is not of this form.
[[nodiscard]] std::optional<MouseEvent> SgrMouseReport(std::string_view sequence);

// The kX10ReportLength bytes of an X10 report; nothing under the same rules.
[[nodiscard]] std::optional<MouseEvent> X10MouseReport(std::string_view report);

}  // namespace dos
