#include "ui/box.h"

#include <numeric>
#include <utility>
#include <vector>

#include "platform/dos/console.h"
#include "platform/dos/frame_pacing.h"
#include "platform/dos/machine.h"
#include "platform/dos/mouse.h"
#include "platform/dos/runtime.h"
#include "ui/box_styles.h"
#include "ui/help.h"
#include "ui/keys.h"
#include "ui/run_state.h"
#include "ui/text.h"
#include "ui/vocabulary.h"

namespace ui {

namespace {

constexpr int kPacedSteps = 70;

bool OnScreen(int column, int row) {
  return column >= 1 && column <= dos::kScreenColumns && row >= 1 && row <= dos::kScreenRows;
}

dos::Cell& ScreenCell(int column, int row) {
  return dos::TextMemory[static_cast<std::size_t>(dos::CellIndex(column, row))];
}

// The shadow goes straight into text memory, past the console: black on black, character 0.
void ShadowCell(int column, int row) {
  if (OnScreen(column, row)) ScreenCell(column, row) = 0;
}

void WriteChar(std::uint8_t c) { dos::Write(std::string(1, static_cast<char>(c))); }

void WriteRule(std::uint8_t left, std::uint8_t fill, std::uint8_t right, int width) {
  WriteChar(left);
  dos::Write(RepeatChar(width + 2, static_cast<char>(fill)));
  WriteChar(right);
}

void WriteTextRow(const BoxStyle& s, std::uint8_t attr, const std::string& text, int width) {
  WriteChar(s.Left);
  dos::ConsoleAttr = attr;
  dos::Write(FitText(" " + text, width + 2));
  dos::ConsoleAttr = s.FrameAttr;
  WriteChar(s.Right);
}

void FixGeometry(Box& box) {
  if (box.Width == 0) {
    box.Width = static_cast<int>(box.Title.size());
    for (int i = 1; i <= box.LineCount; ++i) {
      box.Width = std::max(box.Width, static_cast<int>(box.Lines[static_cast<std::size_t>(i)].size()));
    }
  }
  if (box.X == 0) box.X = 40 - (box.Width + 4) / 2;
  box.AreaX = box.X;
  box.AreaY = box.Y;
  box.AreaWidth = box.Width + 5;
  box.AreaHeight = box.LineCount + 3 + (box.Title.empty() ? 0 : 2);
  box.Saved = dos::TextMemory;
  box.Previous = 0;
  box.Current = NextBoxLine <= kMaxBoxLines ? NextBoxLine : 0;
  box.Drawn = true;
  NextBoxLine = 1;
}

bool CannotHighlight(const Box& box, int line) {
  return (box.Kinds[static_cast<std::size_t>(line)] & 1) != 0;
}

bool HasLineToHighlight(const Box& box) {
  for (int line = 1; line <= box.LineCount; ++line) {
    if (!CannotHighlight(box, line)) return true;
  }
  return false;
}

// Carries the highlight past lines it cannot rest on, in the direction of the last move; back
// where it came from when it runs out of lines.
void SkipFixedLines(Box& box) {
  box.Kinds[0] = 0;
  while (CannotHighlight(box, box.Current)) {
    if (box.Previous > box.Current) {
      box.Current = box.Current > 1 ? box.Current - 1 : box.Previous;
    } else if (box.Previous < box.Current) {
      box.Current = box.Current < box.LineCount ? box.Current + 1 : box.Previous;
    }
  }
  if (box.Current > box.LineCount) box.Current = 0;
  box.Previous = box.Current;
}

void DrawBox(Box& box) {
  if (!box.Drawn) FixGeometry(box);
  const BoxStyle& s = StyleOf(box.Style);
  dos::GotoXY(box.X, box.Y);
  dos::ConsoleAttr = s.FrameAttr;
  WriteRule(s.TopLeft, s.TopFill, s.TopRight, box.Width);
  int row = box.Y + 1;
  if (!box.Title.empty()) {
    ShadowCell(box.X - 1, row);
    dos::GotoXY(box.X, row);
    WriteTextRow(s, s.TitleAttr, box.Title, box.Width);
    ++row;
    ShadowCell(box.X - 1, row);
    dos::GotoXY(box.X, row);
    WriteRule(s.SepLeft, s.SepFill, s.SepRight, box.Width);
    ++row;
  }
  SkipFixedLines(box);
  for (int i = 1; i <= box.LineCount; ++i, ++row) {
    const auto line = static_cast<std::size_t>(i);
    std::uint8_t attr = (box.Kinds[line] & 2) != 0 ? s.AltAttr : s.LineAttr;
    if (i == box.Current) attr = s.HighlightAttr;
    ShadowCell(box.X - 1, row);
    dos::GotoXY(box.X, row);
    WriteTextRow(s, attr, box.Lines[line], box.Width);
  }
  dos::GotoXY(box.X, row);
  WriteRule(s.BottomLeft, s.BottomFill, s.BottomRight, box.Width);
  ShadowCell(box.X - 1, row);
  for (int column = box.X - 1; column <= box.X + box.Width + 2; ++column) ShadowCell(column, row + 1);
}

// The cells still to come back, in a ring: a draw that falls on one already back takes the next
// one after it that is not. Each cell back links to the one after it, and a lookup shortens the
// links it followed, so that a large box's last cells cost no walk past all the others.
class CellsToCome {
 public:
  explicit CellsToCome(int n) : next_(static_cast<std::size_t>(n)) { std::iota(next_.begin(), next_.end(), 0); }
  // The cell a draw of j takes, marked as back; one must be left.
  [[nodiscard]] int Take(int j) {
    int taken = j;
    while (At(taken) != taken) taken = At(taken);
    while (At(j) != taken) j = std::exchange(At(j), taken);
    At(taken) = (taken + 1) % static_cast<int>(next_.size());
    return taken;
  }

 private:
  std::vector<int> next_;  // itself for a cell to come, else a cell after it
  int& At(int i) { return next_[static_cast<std::size_t>(i)]; }
};

// Every cell of the area comes back exactly once, in the generator's order; shade characters
// come back as the desktop, since the box may have been drawn over an older box's shadow.
void RestoreArea(const Box& box, bool paced) {
  std::vector<std::pair<int, int>> cells;
  for (int row = box.AreaY; row <= box.AreaY + box.AreaHeight - 1; ++row) {
    for (int column = box.AreaX - 1; column <= box.AreaX + box.AreaWidth - 1; ++column) {
      cells.emplace_back(column, row);
    }
  }
  const int n = static_cast<int>(cells.size());
  const int pauseEvery = std::max(n / kPacedSteps, 1);
  CellsToCome toCome(n);
  for (int i = 1; i <= n; ++i) {
    const auto [column, row] = cells[static_cast<std::size_t>(toCome.Take(dos::Random(n)))];
    if (OnScreen(column, row)) {
      const dos::Cell saved = box.Saved[static_cast<std::size_t>(dos::CellIndex(column, row))];
      const std::uint8_t c = dos::CellChar(saved);
      ScreenCell(column, row) = IsShade(c) ? kDesktopCell : saved;
    }
    if (paced && i % pauseEvery == 0) dos::Delay(1);
  }
}

constexpr HelpTopic HelpOfLook(BoxLook look) {
  switch (look) {
    case BoxLook::MainMenu: return HelpTopic::MainMenu;
    case BoxLook::PickList: return HelpTopic::List;
    case BoxLook::ActionMenu: return HelpTopic::Actions;
    case BoxLook::Confirm: return HelpTopic::Confirm;
    case BoxLook::Wait: return HelpTopic::None;
    case BoxLook::Warning:
    case BoxLook::Message:
    case BoxLook::About: break;
  }
  return HelpTopic::Message;
}

std::uint8_t KeyOfClick(Box& box, int column, int row) {
  if (!OnBox(box, column, row)) return kKeyEsc;
  const int line = LineUnder(box, column, row);
  if (line != 0 && !CannotHighlight(box, line)) {
    box.Current = line;
    return kKeyEnter;
  }
  return HasLineToHighlight(box) ? std::uint8_t{kNoKey} : std::uint8_t{kKeyEnter};
}

std::uint8_t KeyOfPress(Box& box, const dos::MouseEvent& press) {
  std::uint8_t key = kNoKey;
  switch (press.button) {
    case dos::MouseButton::kLeft: key = KeyOfClick(box, press.column, press.row); break;
    case dos::MouseButton::kRight: key = kKeyEsc; break;
    case dos::MouseButton::kWheelUp: key = kKeyUp; break;
    case dos::MouseButton::kWheelDown: key = kKeyDown; break;
    // A terminal pastes with it; here it stands for nothing.
    case dos::MouseButton::kMiddle: break;
  }
  if (box.Style == BoxLook::Confirm && key != kKeyEsc) return kNoKey;
  return key;
}

}  // namespace

int LineUnder(const Box& box, int column, int row) {
  const int line = row - (box.Y + (box.Title.empty() ? 1 : 3)) + 1;
  if (line < 1 || line > box.LineCount || column <= box.X || column >= box.X + box.Width + 3) return 0;
  return line;
}

bool OnBox(const Box& box, int column, int row) {
  return column >= box.X && column <= box.X + box.Width + 3 && row >= box.Y && row <= box.Y + box.AreaHeight - 2;
}

void OpenBox(BoxRef& ref, int x, int y, int width, const std::string& title, BoxLook look) {
  ref = std::make_unique<Box>();
  ref->X = x;
  ref->Y = y;
  ref->Width = width;
  ref->Title = title.substr(0, kMaxBoxText);
  ref->Style = look;
  ref->Help = HelpOfLook(look);
}

void AddBoxLine(BoxRef& ref, const std::string& text, std::uint8_t kind) {
  if (ref->LineCount >= kMaxBoxLines) return;
  ++ref->LineCount;
  ref->Lines[static_cast<std::size_t>(ref->LineCount)] = text.substr(0, kMaxBoxText);
  ref->Kinds[static_cast<std::size_t>(ref->LineCount)] = kind;
}

std::uint8_t PollBox(BoxRef& ref) {
  Box& box = *ref;
  if (!box.Drawn) DrawBox(box);
  LastKey = ReadBoxKey(box);
  std::uint8_t result = kPollNothing;
  switch (LastKey) {
    case kKeyEnter:
    case kKeySpace:
    case kKeyRight:
      result = box.Current == 0 ? std::uint8_t{kPollNoLine} : static_cast<std::uint8_t>(box.Current);
      break;
    case kKeyDown:
      if (box.Current < box.LineCount) ++box.Current;
      break;
    case kKeyUp:
      if (box.Current > 1) --box.Current;
      break;
    case kKeyHome:
      box.Current = 1;
      break;
    case kKeyEnd:
      box.Current = box.LineCount;
      break;
    case kKeyEsc:
      result = kPollEsc;
      break;
    default:
      break;
  }
  DrawBox(box);
  LastMenuLine = static_cast<std::uint8_t>(box.Current);
  return result;
}

std::uint8_t ReadBoxKey(Box& box) {
  const std::uint8_t key = ReadKeyCode();
  if (key == kKeyMouse) return KeyOfPress(box, LastMouse);
  if (key == kKeyF1 && box.Help != HelpTopic::None) {
    ShowHelp(box.Help);
    return kNoKey;
  }
  return key;
}

void WaitForAnyPress(BoxRef& ref) {
  DrawBox(*ref);
  do {
    dos::IdleHook();
  } while (ReadKeyCode() == kNoKey);
}

std::uint8_t WaitForChoice(BoxRef& ref) {
  std::uint8_t choice = kPollNothing;
  do {
    dos::IdleHook();
    choice = PollBox(ref);
  } while (choice == kPollNothing);
  return choice;
}

std::string SubmenuLine(const std::string& text, int width) { return FitText(text, width) + kRightTriangle; }

void CloseBox(BoxRef& ref, bool paced) {
  if (!ref) return;
  if (ref->Drawn) RestoreArea(*ref, paced);
  ref.reset();
}

void HideBox(BoxRef& ref) {
  if (ref && ref->Drawn) RestoreArea(*ref, false);
}

}  // namespace ui
