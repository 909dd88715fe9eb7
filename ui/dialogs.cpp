#include "ui/dialogs.h"

#include <algorithm>

#include "platform/dos/frame_pacing.h"
#include "platform/dos/runtime.h"
#include "platform/dos/screen.h"
#include "platform/files/dos_error.h"
#include "ui/box.h"
#include "ui/keys.h"
#include "ui/run_state.h"

namespace ui {

namespace {

constexpr int kReportRow = 10;
constexpr int kSuccessCentre = 36;
constexpr int kErrorColumn = 32;
// The widest line a box can show with its frame, shadow and restore area on the screen: a box
// at column 2 spans columns 1 to 80.
constexpr int kWidestLine = 74;
constexpr std::string_view kCutMark = "...";

void ShowLineBox(int column, const std::string& line, BoxLook look, const std::string& more = {}) {
  BoxRef box;
  OpenBox(box, column, kReportRow, 0, "", look);
  AddBoxLine(box, line, kLineAltText);
  if (!more.empty()) AddBoxLine(box, more, kLineAltText);
  WaitForChoice(box);
  CloseBox(box, !LeaveMenus);
}

}  // namespace

void ShowPleaseWait() {
  OpenBox(DialogRef, 28, 12, 25, "", BoxLook::Wait);
  AddBoxLine(DialogRef, "", kLineText);
  AddBoxLine(DialogRef, "      Please wait ...", kLineAltText);
  AddBoxLine(DialogRef, "", kLineText);
  PollBox(DialogRef);
}

void ClosePleaseWait() { CloseBox(DialogRef, false); }

void MessageBox(const std::string& message) {
  OpenBox(DialogRef, 0, 10, 0, "", BoxLook::Message);
  AddBoxLine(DialogRef, "  " + message + "  ", kLineAltText);
  WaitForChoice(DialogRef);
  CloseBox(DialogRef, !LeaveMenus);
}

bool ConfirmBox(const std::string& first, const std::string& second) {
  OpenBox(DialogRef, 0, 12, 0, "", BoxLook::Confirm);
  AddBoxLine(DialogRef, "", kLineText);
  AddBoxLine(DialogRef, " " + first + " ", kLineText);
  AddBoxLine(DialogRef, " " + second + " ", kLineText);
  AddBoxLine(DialogRef, "", kLineText);
  AddBoxLine(DialogRef, " Press Y to confirm, any other key cancels  ", kLineText);
  AddBoxLine(DialogRef, "", kLineText);
  // The first key decides, whichever read takes it: the poll's own, or the one after it. Both
  // read as the box takes keys, so a press of the mouse can only cancel, and F1 is its help.
  do {
    dos::IdleHook();
    PollBox(DialogRef);
    if (LastKey == kNoKey) LastKey = ReadBoxKey(*DialogRef);
  } while (LastKey == kNoKey);
  CloseBox(DialogRef, true);
  return LastKey == 'y' || LastKey == 'Y';
}

void ShowSuccess(std::string_view message) {
  const int column = kSuccessCentre - static_cast<int>(message.size()) / 2;
  ShowLineBox(column, " " + std::string(message) + " ", BoxLook::Message);
}

std::string HeldFileLine(dos::DosError error) {
  return dos::HeldByAnother(error) ? " The file is in use by another program: close it there first. " : "";
}

void ShowFileError(std::string_view lead, const std::string& fileName, std::string_view tail, const std::string& more) {
  const int room = kWidestLine - static_cast<int>(lead.size() + tail.size());
  std::string shown = fileName;
  if (static_cast<int>(shown.size()) > room) {
    shown = std::string(kCutMark) + shown.substr(shown.size() - static_cast<std::size_t>(room) + kCutMark.size());
  }
  const std::string line = std::string(lead) + shown + std::string(tail);
  const std::string below = more.substr(0, kWidestLine);
  const int widest = static_cast<int>(std::max(line.size(), below.size()));
  const int column = std::min(kErrorColumn, dos::kScreenColumns - 4 - widest);
  ShowLineBox(column, line, BoxLook::Warning, below);
}

}  // namespace ui
