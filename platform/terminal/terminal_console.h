// The console on a POSIX terminal: the text page drawn with escape sequences in the terminal's
// top-left corner, the keys decoded from the bytes the terminal sends, and the terminal given
// back as it was found however the run ends.
#pragma once

#include <string_view>

#include "platform/dos/backend.h"
#include "platform/terminal/frame_renderer.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/terminal_env.h"

namespace dos {

class TerminalConsole : public ConsoleBackend {
 public:
  TerminalConsole();
  // A run that ends by returning from main still leaves the terminal as it was.
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  void WritePlain(std::string_view text) override;
  ClaimResult Claim() override;
  void Present() override;
  void PumpInput(InputWait wait) override;
  void Sleep(int ms) override;
  [[noreturn]] void Exit(int code, std::string_view report) override;

 private:
  void Take();
  void FitWindow();
  bool HandleSignals();
  // What has come, decoded into the keyboard buffer; true when the program must go on: a key
  // came, or the screen was painted anew.
  [[nodiscard]] bool ReadInput();
  // A wait of timeoutMs, cut short to the moment a pending ESC becomes the Esc key.
  [[nodiscard]] int WaitMs(int timeoutMs) const;
  void Draw();
  // The terminal's modes as found, after lastBytes.
  void GiveBack(std::string_view lastBytes);

  TerminalEnvironment environment_;
  FrameRenderer renderer_;
  KeyDecoder decoder_;
  bool taken_ = false;
  bool fits_ = false;  // false: the window is too small and shows the notice
};

}  // namespace dos
