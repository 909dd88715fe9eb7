#include "tests/e2e/screen_checks.h"

namespace e2e {

testing::AssertionResult Eventually(const TmuxSession& session, const ScreenCheck& check) {
  testing::AssertionResult last = testing::AssertionFailure();
  Screen seen;
  const bool passed = session.WaitFor([&](const Screen& screen) {
    seen = screen;
    last = check(screen);
    return static_cast<bool>(last);
  });
  if (passed) return testing::AssertionSuccess();
  return testing::AssertionFailure() << last.message() << "\nscreen:\n" << seen.Dump();
}

bool Coloured(const Cell& cell, std::uint8_t attribute) {
  const Colours colours = ColoursOf(attribute);
  // A space shows its background alone.
  return (cell.glyph == " " || cell.fg == colours.fg) && cell.bg == colours.bg;
}

}  // namespace e2e
