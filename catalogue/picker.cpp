#include "catalogue/picker.h"

#include <algorithm>

#include "catalogue/entry_list.h"
#include "catalogue/tables.h"
#include "platform/dos/console.h"
#include "platform/dos/frame_pacing.h"
#include "platform/dos/runtime.h"
#include "ui/box.h"
#include "ui/dialogs.h"
#include "ui/keys.h"
#include "ui/text.h"
#include "ui/vocabulary.h"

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
    const std::string text = UpperText(ItemText(kind, index));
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
    dos::Write(FitText(ItemText(kind, w.top + r), width - 2));
  }
  dos::ConsoleAttr = kArrowAttr;
  WriteArrowCell(x + width + 2, y + 3, kUpTriangle, w.top > 0);
  if (count > kPickerPage) WriteArrowCell(x + width + 2, y + 17, kDownTriangle, w.top < count - kPickerPage);
}

}  // namespace

void OpenPickBox(BoxRef& box, int x, int y, int width, const std::string& title, const std::string& header,
                 int rows) {
  OpenBox(box, x, y, width, std::string(" ") + kTripleBar + "  " + title, BoxLook::PickList);
  if (!header.empty()) AddBoxLine(box, header, kLineAltText);
  for (int row = 1; row <= rows; ++row) AddBoxLine(box, "", kLineText);
  PollBox(box);
}

bool OpenEntryListBox(BoxRef& box, int x, int width, const std::string& title, const std::string& header,
                      const std::string& whenEmpty) {
  if (EntryCount == 0) {
    MessageBox(whenEmpty);
    return false;
  }
  OpenPickBox(box, x, 4, width, title, header, std::min<int>(kPickerPage, EntryCount));
  return true;
}

std::uint8_t PickList(ListKind kind, int start, int x, int y, int width) {
  const int count = ItemCount(kind);
  Window w{start};
  for (;;) {
    Draw(kind, w, count, x, y, width);
    dos::IdleHook();
    const std::uint8_t key = UpperKey(ReadKeyCode());
    switch (key) {
      case kKeyHome: w.index = 1; break;
      case kKeyEnd: w.index = count; break;
      case kKeyUp: --w.index; break;
      case kKeyDown: ++w.index; break;
      case kKeyPgUp: w.index -= kPickerPage; break;
      case kKeyPgDn: w.index += kPickerPage; break;
      case kKeyEnter:
      case kKeyEsc:
        PickedEntry = static_cast<std::uint8_t>(w.index);
        return key == kKeyEnter ? static_cast<std::uint8_t>(w.index) : std::uint8_t{kPollEsc};
      default:
        if (IsSearchKey(key)) w.index = SearchFrom(kind, w.index, count, key);
        break;
    }
  }
}
