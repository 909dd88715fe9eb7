// Prints how many bytes the terminal would receive for the frames of a short scripted run: the
// first frame (the title screen), the main menu drawn over it, one highlight move, and a frame
// in which nothing changed. The run is the real program on the headless console; every frame
// also goes through the terminal's renderer, and its output is counted, not sent.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/runtime.h"
#include "platform/terminal/frame_renderer.h"
#include "shell/program.h"

namespace {

class MeasuringConsole : public dos::HeadlessConsole {
 public:
  void Present() override {
    HeadlessConsole::Present();
    sizes.push_back(renderer_.Render(dos::TextMemory, dos::Video).size());
  }
  std::vector<std::size_t> sizes;

 private:
  dos::FrameRenderer renderer_{dos::RenderOptions{}};
};

// Runs the program until the script is used up; the frame sizes in order.
// Each step is what the user types at one wait of the program.
std::vector<std::size_t> Measure(const std::vector<std::vector<dos::ScriptKey>>& steps) {
  MeasuringConsole console;
  for (const auto& step : steps) console.Type(step);
  dos::StartRuntime(console, {"\xFF", "/I"});
  InitializeProgram();
  try {
    RunProgram();
  } catch (const dos::HeadlessStop&) {
  } catch (const dos::HeadlessHalt&) {
  }
  return console.sizes;
}

}  // namespace

int main() {
  const std::vector<std::size_t> idle = Measure({});
  // Down at the second wait of the menu, once it has been drawn.
  const std::vector<std::size_t> moved = Measure({{}, {{0, 80}}});
  // Frames of the idle run: the title screen at its pause, then, among the waits of the menu,
  // the one that shows the menu first. The run with Down differs from it first in the frame
  // after the key.
  std::size_t menu = 0;
  for (std::size_t i = 1; i < idle.size() && menu == 0; ++i) menu = idle[i];
  std::size_t move = 0;
  for (std::size_t i = 0; i < moved.size() && i < idle.size(); ++i) {
    if (moved[i] != idle[i]) {
      move = moved[i];
      break;
    }
  }
  std::printf("first frame (title screen): %zu bytes\n", idle.at(0));
  std::printf("main menu over the title:   %zu bytes\n", menu);
  std::printf("one highlight move:         %zu bytes\n", move);
  std::printf("unchanged frame:            %zu bytes\n", idle.back());
  return 0;
}
