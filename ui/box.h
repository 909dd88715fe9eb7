// Framed boxes with a title, up to 20 lines, a drop shadow and a highlight bar. The engine never
// waits: one PollBox draws, takes at most one waiting key or press of the mouse, and returns.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/dos/screen.h"
#include "ui/help.h"

namespace ui {

constexpr int kMaxBoxLines = 20;
constexpr std::size_t kMaxBoxText = 80;

// Bit 1: the highlight passes over the line. Bit 2: the line is drawn in the alternate colour.
enum LineKind : std::uint8_t {
  kLineSelectable = 0,
  kLineText = 1,
  kLineAltText = 3,
};

// Which of the eight fixed looks a box is drawn in, named by what the boxes of that look are for;
// the numbers are the rows of the style table.
enum class BoxLook : std::uint8_t {
  MainMenu = 1,
  PickList = 2,    // the frames the picker draws its rows into
  ActionMenu = 3,  // what to do with the chosen pilot or mission
  Warning = 4,     // disk errors and the version warning
  Wait = 5,
  Message = 6,     // messages and success reports
  About = 7,
  Confirm = 8,
};

enum PollResult : std::uint8_t {
  kPollNothing = 0,  // 1..20: the chosen line
  kPollNoLine = 254,
  kPollEsc = 255,
};

struct Box {
  int X = 0;      // left column of the frame; 0: centred at the first draw
  int Y = 0;      // top row
  int Width = 0;  // text width; 0: fitted to the title and the lines at the first draw
  std::string Title;
  BoxLook Style = BoxLook::MainMenu;
  int LineCount = 0;
  std::array<std::string, kMaxBoxLines + 1> Lines;  // 1..20
  std::array<std::uint8_t, kMaxBoxLines + 1> Kinds{};  // 0 is the stop mark of the skip step
  int AreaX = 0, AreaY = 0, AreaWidth = 0, AreaHeight = 0;
  dos::CellPage Saved{};  // the whole screen as the first draw found it
  bool Drawn = false;
  int Current = 0;   // the highlighted line; 0 none
  int Previous = 0;  // Current as the last draw left it, the direction of a move
  HelpTopic Help = HelpTopic::None;  // what F1 shows over it
};

using BoxRef = std::unique_ptr<Box>;

// The box's help is its look's: a menu's, a list's, a message's or a confirmation's.
void OpenBox(BoxRef& ref, int x, int y, int width, const std::string& title, BoxLook look);
// All lines come before the first poll; a 21st is dropped.
void AddBoxLine(BoxRef& ref, const std::string& text, std::uint8_t kind);
// 0 nothing yet, 1..20 the line chosen with Enter, Space or Right, 254 chosen with no line
// highlighted, 255 Esc; the key is read with ReadBoxKey, and LastKey is what it returned.
std::uint8_t PollBox(BoxRef& ref);
// One key as a drawn box takes it, kNoKey when none is waiting. F1 shows the box's help and is
// taken by it. A press of the mouse is the key it stands for on this box: a left click on a line
// the highlight can rest on moves the highlight there and is Enter, and so is one anywhere on a
// box without such a line (a message); a right click, or a left click outside the box, is Esc;
// the wheel is Up and Down. Any other press is kNoKey, and on a confirmation everything but Esc
// is, so that the mouse can take it back but never answer it.
[[nodiscard]] std::uint8_t ReadBoxKey(Box& box);
// Draws the box and waits, idle, for any key or press of the mouse, and takes it.
void WaitForAnyPress(BoxRef& ref);
// The common wait of a box: IdleHook and a poll, until the poll reports a choice (or Esc).
std::uint8_t WaitForChoice(BoxRef& ref);

// Where a cell of the screen falls on a drawn box: the line whose text row it is on, between the
// frame's sides (0 for the title, the frame and outside); whether it is on the frame or within
// it (the shadow is outside).
[[nodiscard]] int LineUnder(const Box& box, int column, int row);
[[nodiscard]] bool OnBox(const Box& box, int column, int row);

// A line the highlight can rest on, or fixed text in the alternate colour (greyed) when the
// state of what the box is about does not allow it.
constexpr std::uint8_t SelectableIf(bool selectable) { return selectable ? kLineSelectable : kLineAltText; }

// A line that leads on to another box: the text cut or padded to Width, then the right-pointing
// triangle.
std::string SubmenuLine(const std::string& text, int width);

// Gives back the covered area in a random order, paced to about 70 to 139 ms, and frees the box.
void CloseBox(BoxRef& ref, bool paced);
// Gives the area back at once and keeps the box; a later poll draws it again.
void HideBox(BoxRef& ref);

}  // namespace ui
