#include <gtest/gtest.h>

#include "pilots/patch_file.h"
#include "platform/dos/machine.h"
#include "support/headless_run.h"
#include "tests/support/screen_fixture.h"

namespace pilots {
namespace {

class DiskErrorTest : public test::ScreenFixture {
 protected:
  // The columns the error box's frame spans on row 10.
  std::pair<int, int> FrameColumns() const {
    int first = 0;
    int last = 0;
    for (int column = 1; column <= 80; ++column) {
      if (console.ShownAttr(column, 10) == 0x4F) {
        if (first == 0) first = column;
        last = column;
      }
    }
    return {first, last};
  }
};

TEST_F(DiskErrorTest, StaysOnTheScreenForLongNames) {
  struct Case {
    std::string name;
    int firstColumn;
    std::string shown;
  };
  const Case cases[] = {
      {"PLT001.P", 32, "PLT001.P"},
      {"C:\\VORSK\\KYR\\PLT001.P", 28, "C:\\VORSK\\KYR\\PLT001.P"},
      {"C:\\" + std::string(60, 'D') + "\\PLT001.P", 2, "..." + std::string(35, 'D') + "\\PLT001.P"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dos::TextMemory.fill(dos::MakeCell(' ', 0x07));
    EXPECT_THROW(ShowDiskError(c.name), dos::HeadlessStop);
    const auto [first, last] = FrameColumns();
    EXPECT_EQ(first, c.firstColumn);
    EXPECT_LE(last + 1, 80);  // the restore area's column right of the frame is on the screen too
    EXPECT_NE(console.ShownRow(11).find(" Disk I/O Error processing " + c.shown), std::string::npos);
  }
}

}  // namespace
}  // namespace pilots
