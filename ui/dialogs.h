// The ready-made boxes of the editors: the wait box, a message, and a yes/no confirmation. They
// share one box reference, so only one of them is open at a time.
#pragma once

#include <string>

#include "ui/box.h"

inline BoxRef DialogRef;

void ShowPleaseWait();   // drawn, and left on the screen while the caller works
void ClosePleaseWait();  // gone at once
void MessageBox(const std::string& message);
// A box of one fixed line at the given column of row 10, until Enter, Space, Right or Esc: the
// editors' reports of success and failure.
void ShowLineBox(int column, const std::string& line, int style);
// True when the first key pressed after the box appears is the letter y, in either case.
bool ConfirmBox(const std::string& first, const std::string& second);
