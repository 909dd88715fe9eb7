// A line of the user's input on Windows, one byte at a time.
#include "platform/files/windows_sdk.h"

#include "platform/process/process.h"

namespace dos::process {

void SkipInputLine() {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  char byte = 0;
  DWORD got = 0;
  // Ctrl-C aborts the console's read, which ends the line too.
  while (ReadFile(input, &byte, 1, &got, nullptr) && got == 1 && byte != '\n') {
  }
}

}  // namespace dos::process
