#include "catalogue/picker.h"

#include <algorithm>

#include "catalogue/run_state.h"
#include "catalogue/tables.h"
#include "platform/dos/console.h"
#include "platform/dos/frame_pacing.h"
#include "platform/dos/machine.h"
#include "platform/dos/mouse.h"
#include "platform/dos/runtime.h"
#include "ui/box.h"
#include "ui/dialogs.h"
#include "ui/help.h"
#include "ui/keys.h"
#include "ui/run_state.h"
#include "ui/text.h"
#include "ui/vocabulary.h"

namespace catalogue {

namespace {

constexpr std::uint8_t kRowAttr = 0x70;
constexpr std::uint8_t kHighlightAttr = 0x0F;
constexpr std::uint8_t kArrowAttr = 0x78;

int ItemCount(ListKind kind) {
  switch (kind) {
    case ListKind::Pilots:
    case ListKind::Missions:
      return EntryCount;
    case ListKind::Aircraft:
      return static_cast<int>(AircraftNames.size());
    default:
      return static_cast<int>(CampaignTitles(kind).size());
  }
}

// The item as a row shows it: a space, then the item.
std::string ItemText(ListKind kind, int index) {
  const auto i = static_cast<std::size_t>(index);
  switch (kind) {
    case ListKind::Pilots:
    case ListKind::Missions:
      return " " + EntryList[i];
    case ListKind::Aircraft:
      return " " + std::string(AircraftNames[i - 1]);
    default:
      return " " + std::string(CampaignTitles(kind)[i - 1]);
  }
}

std::uint8_t UpperKey(std::uint8_t key) { return key >= 'a' && key <= 'z' ? static_cast<std::uint8_t>(key - 32) : key; }

bool IsSearchKey(std::uint8_t key) { return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'); }

// From the item after the highlighted one, wrapping, the first whose text begins with key; the
// highlighted item itself is never tested, so with no match the highlight stays.
int SearchFrom(ListKind kind, int index, int count, std::uint8_t key) {
  const int saved = index;
  do {
    index = index % count + 1;
    const std::string text = ui::UpperText(ItemText(kind, index));
    if (text.size() > 1 && static_cast<std::uint8_t>(text[1]) == key) return index;
  } while (index != saved);
  return saved;
}

void WriteArrowCell(int column, int row, char arrow, bool shown) {
  dos::GotoXY(column, row);
  dos::Write(std::string(1, shown ? arrow : ' '));
}

struct Window {
  int index;
  int top = 0;
};

void Draw(ListKind kind, Window& w, int count, int x, int y, int width) {
  w.index = std::min(std::max(w.index, 1), count);
  if (w.index < w.top + 1) w.top = w.index - 1;
  if (w.index > w.top + kPickerPage) w.top = w.index - kPickerPage;
  const int rows = std::min(kPickerPage, count);
  for (int r = 1; r <= rows; ++r) {
    dos::GotoXY(x + 2, y + 2 + r);
    dos::ConsoleAttr = w.top + r == w.index ? kHighlightAttr : kRowAttr;
    dos::Write(ui::FitText(ItemText(kind, w.top + r), width - 2));
  }
  dos::ConsoleAttr = kArrowAttr;
  WriteArrowCell(x + width + 2, y + 3, ui::kUpTriangle, w.top > 0);
  if (count > kPickerPage) WriteArrowCell(x + width + 2, y + 17, ui::kDownTriangle, w.top < count - kPickerPage);
}

// Where the picker stands on the screen (see PickList) and the frame drawn around it.
struct Place {
  const ui::Box& frame;
  int x;
  int y;
  int width;
};

// The key a press stands for (see PickList), with the highlight put on the row a click chose. The
// arrows' column is the arrows' alone, so that a click meant to scroll never chooses the row
// beside it.
std::uint8_t KeyOfPress(const dos::MouseEvent& press, const Place& at, Window& w, int count) {
  switch (press.button) {
    case dos::MouseButton::kLeft: break;
    case dos::MouseButton::kRight: return ui::kKeyEsc;
    case dos::MouseButton::kWheelUp: return ui::kKeyUp;
    case dos::MouseButton::kWheelDown: return ui::kKeyDown;
    case dos::MouseButton::kMiddle: return ui::kNoKey;
  }
  if (!ui::OnBox(at.frame, press.column, press.row)) return ui::kKeyEsc;
  const int r = press.row - (at.y + 2);
  if (r < 1 || r > std::min(kPickerPage, count)) return ui::kNoKey;
  if (press.column == at.x + at.width + 2) {
    if (r == 1 && w.top > 0) return ui::kKeyUp;
    if (r == kPickerPage && w.top < count - kPickerPage) return ui::kKeyDown;
    return ui::kNoKey;
  }
  if (press.column <= at.x || press.column > at.x + at.width + 1) return ui::kNoKey;
  w.index = w.top + r;
  return ui::kKeyEnter;
}

}  // namespace

void OpenPickBox(ui::BoxRef& box, int x, int y, int width, const std::string& title, const std::string& header,
                 int rows) {
  ui::OpenBox(box, x, y, width, std::string(" ") + ui::kTripleBar + "  " + title, ui::BoxLook::PickList);
  if (!header.empty()) ui::AddBoxLine(box, header, ui::kLineAltText);
  for (int row = 1; row <= rows; ++row) ui::AddBoxLine(box, "", ui::kLineText);
  ui::PollBox(box);
}

bool OpenEntryListBox(ui::BoxRef& box, int x, int width, const std::string& title, const std::string& header,
                      const std::string& whenEmpty) {
  if (EntryCount == 0) {
    ui::MessageBox(whenEmpty);
    return false;
  }
  OpenPickBox(box, x, 4, width, title, header, std::min<int>(kPickerPage, EntryCount));
  return true;
}

std::uint8_t PickList(ListKind kind, int start, const ui::Box& frame, int x, int y, int width) {
  const int count = ItemCount(kind);
  const Place at{frame, x, y, width};
  Window w{start};
  for (;;) {
    Draw(kind, w, count, x, y, width);
    dos::IdleHook();
    std::uint8_t key = UpperKey(ui::ReadKeyCode());
    if (key == ui::kKeyMouse) key = KeyOfPress(ui::LastMouse, at, w, count);
    switch (key) {
      case ui::kKeyF1: ui::ShowHelp(frame.Help); break;
      case ui::kKeyHome: w.index = 1; break;
      case ui::kKeyEnd: w.index = count; break;
      case ui::kKeyUp: --w.index; break;
      case ui::kKeyDown: ++w.index; break;
      case ui::kKeyPgUp: w.index -= kPickerPage; break;
      case ui::kKeyPgDn: w.index += kPickerPage; break;
      case ui::kKeyEnter:
      case ui::kKeyEsc:
        PickedEntry = static_cast<std::uint8_t>(w.index);
        return key == ui::kKeyEnter ? static_cast<std::uint8_t>(w.index) : std::uint8_t{ui::kPollEsc};
      default:
        if (IsSearchKey(key)) w.index = SearchFrom(kind, w.index, count, key);
        break;
    }
  }
}

}  // namespace catalogue
