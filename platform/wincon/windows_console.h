// The console on Windows: the text page written into the console window's top-left corner with
// WriteConsoleOutputW in the PC's palette, the keys and the mouse read with ReadConsoleInputW,
// and the console given back as it was found however the run ends: its modes, cursor, colours,
// palette and the buffer's size.
#pragma once

#include <memory>
#include <string_view>

#include "platform/dos/backend.h"

namespace dos {

class WindowsConsole : public ConsoleBackend {
 public:
  WindowsConsole();
  ~WindowsConsole() override;
  WindowsConsole(const WindowsConsole&) = delete;
  WindowsConsole& operator=(const WindowsConsole&) = delete;

  void WritePlain(std::string_view text) override;
  ClaimResult Claim() override;
  void Present() override;
  void PumpInput(InputWait wait) override;
  void Sleep(int ms) override;
  [[noreturn]] void Exit(int code, std::string_view report) override;

 private:
  void Take();
  // Asked by the console's control handler: the console given back, and the end.
  void EndIfAsked();
  void FitWindow();
  void Draw();
  // Every event waiting; true when one asks for the screen to be painted anew.
  bool ReadEvents(bool& keys);

  // The console's handles and the window's place in its buffer, in Win32's types: they stay in
  // the source, so that windows.h and its macros (MessageBox, for one) reach no includer.
  struct Host;
  std::unique_ptr<Host> host_;
  bool taken_ = false;
  int rows_ = 0;  // of the screen the window shows; 0 while it shows the notice
};

}  // namespace dos
