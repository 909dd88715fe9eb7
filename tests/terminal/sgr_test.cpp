#include "platform/terminal/sgr.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr dos::ColourMode kBlinkOff{true, false};
constexpr dos::ColourMode kBlinkOn{false, false};
constexpr dos::ColourMode kLinuxBlinkOff{true, true};
constexpr dos::ColourMode kLinuxBlinkOn{false, true};

struct PenCase {
  std::uint8_t attribute;
  dos::ColourMode mode;
  const char* sgr;  // from an unknown pen: the whole of it
};

TEST(SgrTest, AttributeToSgr) {
  const PenCase cases[] = {
      {0x07, kBlinkOff, "\x1b[0;37;40m"},
      {0x01, kBlinkOff, "\x1b[0;34;40m"},  // PC blue is ANSI 4
      {0x4E, kBlinkOff, "\x1b[0;93;41m"},  // yellow on red
      {0x36, kBlinkOff, "\x1b[0;33;46m"},  // brown on cyan
      {0x2C, kBlinkOff, "\x1b[0;91;42m"},  // light red on green
      {0x70, kBlinkOff, "\x1b[0;30;47m"},
      {0x9E, kBlinkOff, "\x1b[0;93;104m"},  // bit 7: bright blue background
      {0xF0, kBlinkOff, "\x1b[0;30;107m"},
      {0x9E, kBlinkOn, "\x1b[0;5;93;44m"},  // bit 7: blinking
      {0x1F, kBlinkOn, "\x1b[0;97;44m"},
      {0x07, kLinuxBlinkOff, "\x1b[0;37;40m"},
      {0x08, kLinuxBlinkOff, "\x1b[0;1;30;40m"},  // dark grey: bold black
      {0x1F, kLinuxBlinkOff, "\x1b[0;1;37;44m"},
      {0x9E, kLinuxBlinkOff, "\x1b[0;1;5;33;44m"},
      {0x9E, kLinuxBlinkOn, "\x1b[0;1;5;33;44m"},
  };
  for (const PenCase& c : cases) {
    std::string sgr;
    dos::AppendPenChange(sgr, std::nullopt, dos::PenFor(c.attribute, c.mode));
    EXPECT_EQ(sgr, c.sgr) << "attribute " << std::hex << int{c.attribute} << " blinkOff "
                          << c.mode.blinkOff << " linux " << c.mode.linuxConsole;
  }
}

struct ChangeCase {
  std::uint8_t from;
  std::uint8_t to;
  dos::ColourMode mode;
  const char* sgr;
};

TEST(SgrTest, ChangesSendOnlyWhatDiffers) {
  const ChangeCase cases[] = {
      {0x07, 0x07, kBlinkOff, ""},
      {0x07, 0x0F, kBlinkOff, "\x1b[97m"},
      {0x07, 0x17, kBlinkOff, "\x1b[44m"},
      {0x17, 0x4E, kBlinkOff, "\x1b[93;41m"},
      {0x17, 0x1F, kLinuxBlinkOff, "\x1b[1m"},
      {0x1F, 0x17, kLinuxBlinkOff, "\x1b[0;37;44m"},  // bold goes only with a reset
      {0x97, 0x17, kBlinkOn, "\x1b[0;37;44m"},
      {0x17, 0x97, kBlinkOn, "\x1b[5m"},
  };
  for (const ChangeCase& c : cases) {
    std::string sgr;
    dos::AppendPenChange(sgr, dos::PenFor(c.from, c.mode), dos::PenFor(c.to, c.mode));
    EXPECT_EQ(sgr, c.sgr) << std::hex << int{c.from} << " -> " << int{c.to};
  }
}

struct BlankCase {
  std::uint8_t attribute;  // of the blank
  std::optional<std::uint8_t> current;  // the terminal's pen, as an attribute's
  std::optional<std::uint8_t> next;     // the next glyph's
  dos::ColourMode mode;
  const char* sgr;  // from the terminal's pen to the blank's
};

TEST(SgrTest, ABlankChangesOnlyWhatShows) {
  const BlankCase cases[] = {
      {0x17, 0x1E, 0x4F, kBlinkOff, ""},                // the background serves: nothing
      {0x47, 0x1E, 0x4F, kBlinkOff, "\x1b[97;41m"},     // the next glyph's colours at once
      {0x47, 0x1E, 0x2F, kBlinkOff, "\x1b[41m"},        // the next glyph has another background
      {0x47, 0x1E, std::nullopt, kBlinkOff, "\x1b[41m"},
      {0x47, std::nullopt, std::nullopt, kBlinkOff, "\x1b[0;37;41m"},
      {0x27, 0x1F, std::nullopt, kLinuxBlinkOff, "\x1b[42m"},  // bold stays: it does not show
      {0x27, 0x9F, std::nullopt, kLinuxBlinkOff, "\x1b[0;37;42m"},  // blink, the bright background, goes
      {0xA7, 0x1F, std::nullopt, kLinuxBlinkOff, "\x1b[5;42m"},
  };
  for (const BlankCase& c : cases) {
    const auto pen = [&c](std::optional<std::uint8_t> attribute) -> std::optional<dos::Pen> {
      if (!attribute) return std::nullopt;
      return dos::PenFor(*attribute, c.mode);
    };
    std::string sgr;
    dos::AppendPenChange(sgr, pen(c.current), dos::PenForBlank(c.attribute, c.mode, pen(c.current), pen(c.next)));
    EXPECT_EQ(sgr, c.sgr) << std::hex << int{c.attribute};
  }
}

}  // namespace
