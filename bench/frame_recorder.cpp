#include "bench/frame_recorder.h"

#include <stdexcept>

#include "platform/terminal/frame_renderer.h"
#include "support/headless_run.h"

namespace bench {

namespace {

class RecordingConsole final : public dos::HeadlessConsole {
 public:
  explicit RecordingConsole(FrameLog& log) : log_(log) {}

  void Present() override {
    HeadlessConsole::Present();
    if (log_.frameBytes.empty()) log_.firstFrame = shown;
    log_.frameBytes.push_back(renderer_.Render(shown, shownVideo).size());
    log_.frames.push_back(shown);
  }

  void PumpInput(dos::InputWait wait) override {
    // The headless console hands over the next step at a wait, and only there.
    if (wait == dos::InputWait::kUntilInput && !ScriptDone()) {
      log_.stepFrame.push_back(log_.frameBytes.size());
      log_.shownAtStep.push_back(shown);
    }
    HeadlessConsole::PumpInput(wait);
  }

 private:
  FrameLog& log_;
  // The options of a UTF-8 terminal of 80 x 25 that scrolls regions, as tmux is.
  dos::FrameRenderer renderer_{dos::RenderOptions{.scrollRegion = true}};
};

}  // namespace

std::size_t FrameLog::EndOfStep(std::size_t step) const {
  return step + 1 < stepFrame.size() ? stepFrame[step + 1] : frameBytes.size();
}

std::size_t FrameLog::BytesAfter(std::size_t step) const {
  std::size_t bytes = 0;
  for (std::size_t i = stepFrame.at(step); i < EndOfStep(step); ++i) bytes += frameBytes[i];
  return bytes;
}

int FrameLog::FramesWithBytesAfter(std::size_t step) const {
  int frames = 0;
  for (std::size_t i = stepFrame.at(step); i < EndOfStep(step); ++i) frames += frameBytes[i] > 0 ? 1 : 0;
  return frames;
}

const dos::CellPage& FrameLog::ShownAfter(std::size_t step) const {
  return step + 1 < shownAtStep.size() ? shownAtStep[step + 1] : lastShown;
}

FrameLog RecordRun(const std::vector<Step>& steps) {
  FrameLog log;
  RecordingConsole console(log);
  for (const Step& step : steps) console.Type(step);
  const int code = support::RunWholeProgram(console, {support::kMarker, "/I"});
  if (code != support::kStillWaiting) {
    throw std::runtime_error("a scripted run ended the program with code " + std::to_string(code));
  }
  if (log.stepFrame.size() != steps.size()) throw std::runtime_error("a scripted run did not take every step");
  log.lastShown = console.shown;
  return log;
}

std::string RowText(const dos::CellPage& page, int row) {
  std::string text;
  for (int column = 1; column <= dos::kScreenColumns; ++column) {
    text += static_cast<char>(dos::CellChar(page[static_cast<std::size_t>(dos::CellIndex(column, row))]));
  }
  return text;
}

bool Shows(const dos::CellPage& page, std::string_view text) {
  for (int row = 1; row <= dos::kScreenRows; ++row) {
    if (RowText(page, row).find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace bench
