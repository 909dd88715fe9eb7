#include "ui/dialogs.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/dos/keyboard.h"
#include "platform/dos/machine.h"
#include "platform/dos/mouse.h"
#include "support/keys.h"
#include "tests/support/screen_fixture.h"
#include "ui/box.h"
#include "ui/keys.h"
#include "ui/run_state.h"
#include "ui/text.h"

namespace ui {
namespace {

namespace key = support::key;

class DialogTest : public test::ScreenFixture {};

TEST_F(DialogTest, MessageBoxIsCentredAndOnlyClosingKeysEndIt) {
  test::ScreenFixture::FillPattern();
  const dos::CellPage before = dos::TextMemory;
  console.TypeEach({key::Char('a'), key::Up, key::Left});
  EXPECT_THROW(MessageBox("No pilots found"), dos::HeadlessStop);
  // Width 19 at column 29: frame columns 29..51 on rows 10..12, shadow on row 13.
  EXPECT_EQ(console.ShownRow(11).substr(28, 23), "    No pilots found    ");
  EXPECT_EQ(console.ShownAttr(29, 10), 0xA2);
  EXPECT_EQ(console.ShownAttr(33, 11), 0xA0);
  EXPECT_EQ(console.shown[static_cast<std::size_t>(dos::CellIndex(28, 11))], 0);
  EXPECT_EQ(console.shown[static_cast<std::size_t>(dos::CellIndex(50, 13))], 0);
  EXPECT_NE(console.shown[static_cast<std::size_t>(dos::CellIndex(29, 14))], 0);

  DialogRef.reset();
  dos::TextMemory = before;
  console.TypeEach({key::Char('a'), key::Enter});
  MessageBox("No pilots found");
  EXPECT_EQ(LastKey, kKeyEnter);
  EXPECT_EQ(dos::TextMemory, before);
  EXPECT_GE(console.pauses.size(), 70u);
}

TEST_F(DialogTest, MessageBoxVanishesAtOnceWhileUnwinding) {
  LeaveMenus = true;
  console.TypeEach({key::Esc});
  MessageBox("Gone");
  EXPECT_TRUE(console.pauses.empty());
  LeaveMenus = false;
}

TEST_F(DialogTest, ConfirmBoxTakesOnlyTheLetterY) {
  const std::pair<dos::ScriptKey, bool> cases[] = {
      {key::Char('y'), true}, {key::Char('Y'), true}, {key::Char('n'), false},
      {key::Esc, false},      {key::Enter, false},    {key::Up, false},
  };
  for (const auto& [k, answer] : cases) {
    console.pauses.clear();
    console.Type({k});
    EXPECT_EQ(ConfirmBox("Maverick", "Delete this pilot ?"), answer) << int{k.character} << "/" << int{k.scan};
    EXPECT_FALSE(console.pauses.empty());  // always dissolves
  }
}

using dos::MouseButton;

enum class Answer { Yes, No, StillAsking };

TEST_F(DialogTest, TheMouseCanCancelAConfirmationButNeverConfirmIt) {
  // The box: frame columns 16..63, rows 12..19.
  const std::pair<std::vector<dos::ScriptKey>, Answer> cases[] = {
      {{key::Mouse(MouseButton::kLeft, 30, 14), key::Char('y')}, Answer::Yes},
      {{key::Mouse(MouseButton::kLeft, 20, 17), key::Char('n')}, Answer::No},
      {{key::Mouse(MouseButton::kLeft, 30, 14), key::Mouse(MouseButton::kLeft, 16, 12)}, Answer::StillAsking},
      {{key::Mouse(MouseButton::kWheelDown, 30, 14), key::Mouse(MouseButton::kWheelUp, 30, 14), key::Char('Y')},
       Answer::Yes},
      {{key::Mouse(MouseButton::kMiddle, 30, 14), key::Char('y')}, Answer::Yes},
      {{key::F1, key::Mouse(MouseButton::kLeft, 30, 14), key::Char('y')}, Answer::Yes},  // the click closes the help
      {{key::F1, key::Char('y')}, Answer::StillAsking},  // and so does the y, which answers nothing then
      {{key::Mouse(MouseButton::kRight, 30, 14)}, Answer::No},
      {{key::Mouse(MouseButton::kLeft, 5, 5)}, Answer::No},
      {{key::Mouse(MouseButton::kLeft, 15, 14)}, Answer::No},  // the shadow is beside the box
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& [keys, answer] = cases[i];
    SCOPED_TRACE("case " + std::to_string(i + 1));
    console.TypeEach(keys);
    if (answer == Answer::StillAsking) {
      EXPECT_THROW(ConfirmBox("Maverick", "Delete this pilot ?"), dos::HeadlessStop);
      DialogRef.reset();
    } else {
      EXPECT_EQ(ConfirmBox("Maverick", "Delete this pilot ?"), answer == Answer::Yes);
      EXPECT_TRUE(console.ScriptDone());
    }
  }
}

TEST_F(DialogTest, AClickClosesAMessageAsEnterDoesAndTheWheelDoesNot) {
  // Frame columns 29..51, rows 10..12.
  const std::pair<dos::MouseEvent, std::uint8_t> closing[] = {
      {{MouseButton::kLeft, 40, 11}, kKeyEnter},
      {{MouseButton::kLeft, 29, 10}, kKeyEnter},
      {{MouseButton::kLeft, 60, 20}, kKeyEsc},
      {{MouseButton::kRight, 40, 11}, kKeyEsc},
  };
  FillPattern();
  const dos::CellPage before = dos::TextMemory;
  for (const auto& [press, key] : closing) {
    console.TypeEach({key::Mouse(MouseButton::kWheelDown, 40, 11), key::Mouse(MouseButton::kMiddle, 40, 11),
                      key::Mouse(press.button, press.column, press.row)});
    MessageBox("No pilots found");
    EXPECT_EQ(LastKey, key);
    EXPECT_TRUE(console.ScriptDone());
    EXPECT_EQ(dos::TextMemory, before);
  }
}

TEST_F(DialogTest, ConfirmBoxLayoutAndFirstKeyDecides) {
  console.Type({key::Char('n'), key::Char('y')});  // both waiting: the poll takes the n
  LeaveMenus = true;
  EXPECT_FALSE(ConfirmBox("Maverick", "Delete this pilot ?"));
  EXPECT_FALSE(console.pauses.empty());
  LeaveMenus = false;
}

TEST_F(DialogTest, ConfirmBoxGeometry) {
  EXPECT_THROW(ConfirmBox("Maverick", "Delete this pilot ?"), dos::HeadlessStop);
  // Width 44 at column 16: rows 12..19, the prompt on row 17.
  EXPECT_EQ(console.ShownRow(17).substr(15, 48),
            "\xBA  Press Y to confirm, any other key cancels   \xBA");
  EXPECT_EQ(console.ShownRow(14).substr(16, 11), "  Maverick ");
  EXPECT_EQ(console.ShownAttr(16, 12), 0xEF);
  EXPECT_EQ(console.ShownAttr(18, 17), 0xE0);
  EXPECT_EQ(console.shown[static_cast<std::size_t>(dos::CellIndex(20, 20))], 0);
}

struct ReportCase {
  void (*show)();
  std::string line;  // as the box shows it from its first text column
  int frameColumn;
  std::uint8_t frameAttr;
};

// Each report on a plain screen: where its frame starts on row 10, and what row 11 says from there.
void ExpectReports(dos::HeadlessConsole& console, std::span<const ReportCase> cases) {
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.line);
    dos::TextMemory.fill(dos::MakeCell(' ', 0x07));
    console.Type({});  // a fresh wait, so the box is drawn before the script runs out
    EXPECT_THROW(c.show(), dos::HeadlessStop);
    EXPECT_EQ(console.ShownAttr(c.frameColumn - 1, 10), 0x07);
    EXPECT_EQ(console.ShownAttr(c.frameColumn, 10), c.frameAttr);
    EXPECT_EQ(console.ShownRow(11).substr(static_cast<std::size_t>(c.frameColumn), c.line.size()), c.line);
  }
}

TEST_F(DialogTest, SuccessStandsHalfItsLengthLeftOfColumn36) {
  const ReportCase cases[] = {
      {[] { ShowSuccess("pilot file modified"); }, "  pilot file modified  ", 27, 0xA2},
      {[] { ShowSuccess("Your pilot is back alive"); }, "  Your pilot is back alive  ", 24, 0xA2},
      {[] { ShowSuccess("Mission file modified"); }, "  Mission file modified  ", 26, 0xA2},
  };
  ExpectReports(console, cases);
}

TEST_F(DialogTest, FileErrorKeepsItsTailWhenTheNameIsCut) {
  const ReportCase cases[] = {
      {[] { ShowFileError(" Error processing ", "ABC.MT", "  "); }, "  Error processing ABC.MT   ", 32, 0x4F},
      // 18 + 60 + 2 characters are more than 74: the box moves to column 2 and the name keeps
      // its last 51 characters behind the cut mark.
      {[] { ShowFileError(" Error processing ", std::string(59, 'D') + "Z", "  "); },
       "  Error processing ..." + std::string(50, 'D') + "Z   ", 2, 0x4F},
  };
  ExpectReports(console, cases);
}

TEST_F(DialogTest, WaitBoxTakesAWaitingKeyAndClosesWithoutPauses) {
  dos::PushKey('x', 0);
  ShowPleaseWait();
  EXPECT_FALSE(dos::KeyPressed());
  EXPECT_EQ(Text(14, 28, 56), " " + FitText("       Please wait ...", 27) + " ");
  EXPECT_EQ(dos::CellAttr(CellAt(35, 14)), 0x3F);
  EXPECT_EQ(dos::CellChar(CellAt(30, 12)), 0xDC);
  EXPECT_EQ(CellAt(27, 15), 0);
  ClosePleaseWait();
  EXPECT_TRUE(console.pauses.empty());
  EXPECT_EQ(DialogRef, nullptr);
}

}  // namespace
}  // namespace ui
