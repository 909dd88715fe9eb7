#include "platform/terminal/mouse_report.h"

#include <array>
#include <charconv>
#include <system_error>

#include "platform/dos/screen.h"

namespace dos {
namespace {

// The bits of a report's button code above the button itself.
constexpr int kModifiers = 4 | 8 | 16;  // Shift, Alt (Meta), Ctrl
constexpr int kMotion = 32;
constexpr int kWheel = 64;
constexpr int kExtraButtons = 128;  // the eighth button and beyond: no PC mouse had them

constexpr std::array kButtons{MouseButton::kLeft, MouseButton::kMiddle, MouseButton::kRight};
constexpr std::array kWheelNotches{MouseButton::kWheelUp, MouseButton::kWheelDown};

// A press from a report's button code and the terminal cell it names. The picture stands in the
// terminal's top-left corner, so the terminal's cells are the screen's, and a cell beyond its
// 80x25 is none of the program's. A press with Ctrl or Alt is dropped, not taken as a plain one:
// terminals keep those for their own menus, rectangular selection and zoom, and the user who
// holds one means something the program has no meaning for. (With Shift most terminals make
// their own selection and send nothing.)
std::optional<MouseEvent> Press(int code, int column, int row) {
  if (column < 1 || column > kScreenColumns || row < 1 || row > kScreenRows) return std::nullopt;
  if (code < 0 || (code & (kModifiers | kMotion | kExtraButtons)) != 0) return std::nullopt;
  const auto low = static_cast<std::size_t>(code & 3);
  if ((code & kWheel) != 0) {
    // Notches 2 and 3 are the wheel tilted sideways, which nothing scrolls.
    if (low >= kWheelNotches.size()) return std::nullopt;
    return MouseEvent{kWheelNotches[low], column, row};
  }
  // Button 3 is X10's release of any button, whose press has acted already.
  if (low >= kButtons.size()) return std::nullopt;
  return MouseEvent{kButtons[low], column, row};
}

}  // namespace

std::optional<MouseEvent> SgrMouseReport(std::string_view sequence) {
  if (!sequence.starts_with(kSgrReportStart) || sequence.size() <= kSgrReportStart.size()) return std::nullopt;
  // The release of a button: the press has acted already.
  if (sequence.back() != 'M') return std::nullopt;
  const char* at = sequence.data() + kSgrReportStart.size();
  const char* const end = sequence.data() + sequence.size() - 1;
  std::array<int, 3> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) {
      if (at == end || *at != ';') return std::nullopt;
      ++at;
    }
    // Digits alone: from_chars would take a sign, and a number too large is no cell either.
    if (at == end || *at < '0' || *at > '9') return std::nullopt;
    const auto [next, error] = std::from_chars(at, end, values[i]);
    if (error != std::errc{}) return std::nullopt;
    at = next;
  }
  if (at != end) return std::nullopt;
  return Press(values[0], values[1], values[2]);
}

std::optional<MouseEvent> X10MouseReport(std::string_view report) {
  if (report.size() != kX10ReportLength || !report.starts_with(kX10ReportStart)) return std::nullopt;
  const auto value = [&](std::size_t i) {
    return static_cast<int>(static_cast<unsigned char>(report[kX10ReportStart.size() + i])) - 32;
  };
  return Press(value(0), value(1), value(2));
}

}  // namespace dos
