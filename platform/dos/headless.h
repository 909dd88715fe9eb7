// The console for tests: keys from a script, a virtual clock that records every pause, and the
// frames the user would have seen, readable cell by cell.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/backend.h"
#include "platform/dos/mouse.h"
#include "platform/dos/screen.h"

namespace dos {

// One key press as the keyboard buffer holds it: a character, or 0 and a scan code; or, with
// mouse set, a press of the mouse.
struct ScriptKey {
  std::uint8_t character = 0;
  std::uint8_t scan = 0;
  std::optional<MouseEvent> mouse;
};

// Thrown out of the program when it ends, so that a test can run it again in the same process.
struct HeadlessHalt {
  int code;
};
// Thrown when the script has run out and the program keeps waiting for the user.
struct HeadlessStop {};

class HeadlessConsole : public ConsoleBackend {
 public:
  // A user types one step each time the program waits for input; keys of one step arrive
  // together, as type-ahead does.
  void Type(std::vector<ScriptKey> step) { script_.push_back(std::move(step)); }
  void TypeEach(const std::vector<ScriptKey>& keys);
  // Keys typed before the program started: in the keyboard buffer at its first look for input.
  void TypeBeforeStart(std::vector<ScriptKey> keys) { typedBeforeStart_ = std::move(keys); }

  bool isTerminal = true;

  std::string standardOutput;
  std::string standardError;
  CellPage shown{};
  VideoState shownVideo;
  int frames = 0;
  std::uint64_t clockMs = 0;
  std::vector<int> pauses;

  std::string ShownRow(int row) const;  // the 80 characters of a row, code page 437
  std::uint8_t ShownAttr(int column, int row) const;
  bool ScriptDone() const { return script_.empty(); }

  void WritePlain(std::string_view text) override { standardOutput += text; }
  ClaimResult Claim() override { return isTerminal ? ClaimResult::kClaimed : ClaimResult::kNotATerminal; }
  void Present() override;
  void PumpInput(InputWait wait) override;
  void Sleep(int ms) override;
  [[noreturn]] void Exit(int code, std::string_view report) override;

 private:
  std::deque<std::vector<ScriptKey>> script_;
  std::vector<ScriptKey> typedBeforeStart_;
  long checksWithoutInput_ = 0;
};

}  // namespace dos
