/*
 * Builds the rows of each help box from small shared tables and shows them. ShowHelp takes the
 * topic's lines from HelpLines, which chains tables onto a heading through HelpText, and puts them
 * in a box that closes at the next press. The order of the tables in a chain is the order of the
 * rows on the screen. A topic without lines opens no box.
 */
#include "ui/help.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/screen.h"
#include "ui/box.h"
#include "ui/text.h"
#include "ui/vocabulary.h"

namespace ui {

namespace {

// A row of the help: what to press, and what it does there; an empty row parts the keys from
// the settings.
struct HelpRow {
  std::string_view key;
  std::string_view what;
};

// The longest keys in the tables have 24 characters, which leaves one blank before the
// description; FitText would cut a key longer than 25.
constexpr int kKeyWidth = 25;

constexpr HelpRow kMenuMoves[] = {
    {"Up, Down, Home, End", "move the highlight"},
    {"Enter, Space, Right", "choose the highlighted line"},
};
constexpr HelpRow kMenuMouse[] = {
    {"A click on a line", "choose it"},
    {"The wheel", "move the highlight"},
};
constexpr HelpRow kEndsTheProgram[] = {{"Esc", "end the program"}};
constexpr HelpRow kBackToTheList[] = {{"Esc", "back to the list"}};
constexpr HelpRow kMouseBack[] = {{"A right click", "as Esc; so is a click outside the box"}};
// Every box's help ends so: Shift leaves the mouse to the terminal, and F1 names itself.
constexpr HelpRow kShiftAndF1[] = {
    {"Shift and the mouse", "select text, as the terminal does"},
    {"F1", "this help; any key or click closes it"},
};
constexpr HelpRow kMainMenuSettings[] = {
    {},
    {"VAZIZIR_GAME", "the command that Play KYR runs"},
    {"VISUAL, EDITOR", "the editor that View README opens"},
};
constexpr HelpRow kBackupSetting[] = {
    {},
    {"VAZIZIR_BACKUPS", "0: no backup in VZBACKUP before a change"},
};
// Has no empty row of its own: it is added right after kBackupSetting, whose empty row already
// parts both settings from the keys.
constexpr HelpRow kEditorSetting[] = {{"VISUAL, EDITOR", "the editor of the two Edit lines"}};
constexpr HelpRow kListKeys[] = {
    {"Up, Down, Home, End", "move the highlight"},
    {"PgUp, PgDn", "move it by a page"},
    {"A letter or digit", "jump to the next entry that begins with it"},
    {"Enter", "choose the highlighted entry"},
    {"Esc", "go back"},
    {"A click on an entry", "choose it"},
    {"The wheel", "move the highlight by one entry"},
};
constexpr HelpRow kMessageKeys[] = {
    {"Enter, Space, Right, Esc", "close it"},
    {"A click", "close it"},
};
constexpr HelpRow kVersionWarningKeys[] = {
    {"Enter, Space, Right", "go on to the main menu"},
    {"Esc", "end the program"},
    {"A click on the highlight", "go on, as Enter does"},
};
constexpr HelpRow kVersionWarningSetting[] = {
    {},
    {"vazizir -I", "start without this check"},
};
// The mouse can take a deletion back, never make it.
constexpr HelpRow kConfirmKeys[] = {
    {"Y", "confirm"},
    {"Any other key", "cancel"},
    {"A click on the box", "nothing: only a key confirms"},
    {"A right click", "cancel; so does a click outside the box"},
};

class HelpText {
 public:
  explicit HelpText(std::string_view heading) { lines_.emplace_back(heading); }
  HelpText& Add(std::span<const HelpRow> rows) {
    for (const HelpRow& row : rows) {
      // One blank and 25 characters of key start the description at character 27. An empty key
      // gives an empty line, whatever the second field holds.
      lines_.push_back(row.key.empty() ? "" : " " + FitText(std::string(row.key), kKeyWidth) + std::string(row.what));
    }
    return *this;
  }
  // Refers to the object's own vector. HelpLines returns by value, so the lines are copied before
  // the temporary HelpText of its chain is destroyed.
  [[nodiscard]] const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// A menu's keys and mouse, with what Esc does there.
HelpText MenuHelp(std::string_view heading, std::span<const HelpRow> esc) {
  HelpText text(heading);
  // Menus differ here only in what Esc does, so that row comes from the caller and lands between
  // the keys and the mouse.
  text.Add(kMenuMoves).Add(esc).Add(kMenuMouse).Add(kMouseBack).Add(kShiftAndF1);
  return text;
}

std::vector<std::string> HelpLines(HelpTopic topic) {
  switch (topic) {
    case HelpTopic::None:
      return {};
    case HelpTopic::MainMenu:
      return MenuHelp(" Keys of the main menu", kEndsTheProgram).Add(kMainMenuSettings).Lines();
    case HelpTopic::Actions:
      return MenuHelp(" Keys of this menu", kBackToTheList).Add(kBackupSetting).Lines();
    case HelpTopic::MissionActions:
      return MenuHelp(" Keys of this menu", kBackToTheList).Add(kBackupSetting).Add(kEditorSetting).Lines();
    case HelpTopic::List:
      return HelpText(" Keys of this list").Add(kListKeys).Add(kMouseBack).Add(kShiftAndF1).Lines();
    case HelpTopic::Message:
      return HelpText(" Keys of this box").Add(kMessageKeys).Add(kMouseBack).Add(kShiftAndF1).Lines();
    case HelpTopic::VersionWarning:
      return HelpText(" Keys of the version warning")
          .Add(kVersionWarningKeys)
          .Add(kMouseBack)
          .Add(kShiftAndF1)
          .Add(kVersionWarningSetting)
          .Lines();
    case HelpTopic::Confirm:
      // kMouseBack is left out, since kConfirmKeys has its own row for the right click.
      return HelpText(" Keys of this question").Add(kConfirmKeys).Add(kShiftAndF1).Lines();
  }
  return {};
}

}  // namespace

void ShowHelp(HelpTopic topic) {
  const std::vector<std::string> lines = HelpLines(topic);
  if (lines.empty()) return;
  std::size_t widest = 0;
  // The box fits its width only at its first draw, so the length of the rule has to be measured
  // beforehand.
  for (const std::string& line : lines) widest = std::max(widest, line.size());
  // The heading, its rule, the rows; frame, shadow and all, in the middle of the screen.
  const int lineCount = static_cast<int>(lines.size()) + 1;
  // The 3 is two rows of frame and one of shadow. The main menu has 12 strings, 13 with the rule:
  // on 25 rows, (25 - 16) / 2 + 1 gives row 5.
  const int top = std::max((dos::kScreenRows - (lineCount + 3)) / 2 + 1, 1);
  // A reference of its own, not DialogRef, lets the help open while a message or confirmation
  // still holds that one.
  BoxRef box;
  OpenBox(box, 0, top, 0, "", BoxLook::About);
  AddBoxLine(box, lines.front(), kLineText);
  AddBoxLine(box, RepeatChar(static_cast<int>(widest), kHorizontalLine), kLineAltText);
  // The longest topics come to 13 lines; a 21st would be dropped by the box.
  for (std::size_t i = 1; i < lines.size(); ++i) AddBoxLine(box, lines[i], kLineText);
  WaitForAnyPress(box);
  CloseBox(box, false);
}

}  // namespace ui
