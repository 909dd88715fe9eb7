// The ready-made boxes of the editors: the wait box, a message, a yes/no confirmation, and the
// reports of a change's success and of a file that failed. The first three share one box
// reference, so only one of them is open at a time.
#pragma once

#include <string>
#include <string_view>

#include "platform/files/dos_error.h"
#include "ui/box.h"

namespace ui {

void ShowPleaseWait();   // drawn, and left on the screen while the caller works
void ClosePleaseWait();  // gone at once
void MessageBox(const std::string& message);
// True when the first key pressed after the box appears is the letter y, in either case.
bool ConfirmBox(const std::string& first, const std::string& second);

// The reports wait for Enter, Space, Right or Esc, each in a one-line box on row 10.
// Success: the message between two spaces, the box's column 36 less half the message's length.
void ShowSuccess(std::string_view message);
// Failure: lead, the file's name and tail, from column 32; a line too long for that moves the box
// left, and if that is not enough the name loses its beginning, so the file's own name stays
// readable. A second line, when given, says more below it.
void ShowFileError(std::string_view lead, const std::string& fileName, std::string_view tail,
                   const std::string& more = {});
// The second line of an error box for the error that stopped the change: that another program
// holds the file, which the user can do something about; "" for any other error.
[[nodiscard]] std::string HeldFileLine(dos::DosError error);

}  // namespace ui
