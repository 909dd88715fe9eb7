#include "platform/dos/headless.h"

#include "platform/dos/keyboard.h"
#include "platform/dos/machine.h"
#include "platform/dos/mouse.h"

namespace dos {
namespace {

// Key checks without any wait in between: a loop that polls without IdleHook would spin forever.
constexpr long kChecksToGiveUp = 1000000;
// Ten hours of virtual pauses: a program that only sleeps is stuck.
constexpr std::uint64_t kClockLimitMs = 36000000;

void Push(const ScriptKey& key) {
  if (key.mouse) {
    PushMouse(*key.mouse);
  } else {
    PushKey(key.character, key.scan);
  }
}

}  // namespace

void HeadlessConsole::TypeEach(const std::vector<ScriptKey>& keys) {
  for (const ScriptKey& key : keys) Type({key});
}

std::string HeadlessConsole::ShownRow(int row) const {
  std::string text(kScreenColumns, ' ');
  for (int column = 1; column <= kScreenColumns; ++column) {
    text[static_cast<std::size_t>(column - 1)] =
        static_cast<char>(CellChar(shown[static_cast<std::size_t>(CellIndex(column, row))]));
  }
  return text;
}

std::uint8_t HeadlessConsole::ShownAttr(int column, int row) const {
  return CellAttr(shown[static_cast<std::size_t>(CellIndex(column, row))]);
}

void HeadlessConsole::Present() {
  shown = TextMemory;
  shownVideo = Video;
  ++frames;
}

void HeadlessConsole::PumpInput(InputWait wait) {
  if (!typedBeforeStart_.empty()) {
    for (const ScriptKey& key : typedBeforeStart_) Push(key);
    typedBeforeStart_.clear();
    return;
  }
  if (wait == InputWait::kCollect) {
    if (script_.empty() && ++checksWithoutInput_ > kChecksToGiveUp) throw HeadlessStop{};
    return;
  }
  checksWithoutInput_ = 0;
  // The program waits for the user only with its settled screen shown: the run is over.
  if (script_.empty()) throw HeadlessStop{};
  for (const ScriptKey& key : script_.front()) Push(key);
  script_.pop_front();
}

void HeadlessConsole::Sleep(int ms) {
  pauses.push_back(ms);
  clockMs += static_cast<std::uint64_t>(ms);
  if (clockMs > kClockLimitMs) throw HeadlessStop{};
}

void HeadlessConsole::Exit(int code, std::string_view report) {
  standardError += report;
  throw HeadlessHalt{code};
}

}  // namespace dos
