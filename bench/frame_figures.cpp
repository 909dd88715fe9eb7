#include "bench/frame_figures.h"

#include <stdexcept>
#include <string>

#include "bench/frame_recorder.h"
#include "catalogue/picker.h"
#include "platform/terminal/cp437.h"
#include "platform/terminal/frame_renderer.h"
#include "support/keys.h"
#include "support/pilot_file.h"
#include "support/scratch_dir.h"

namespace bench {

namespace {

namespace key = support::key;

constexpr int kPilots = 30;
constexpr int kPilotListFirstRow = 8;  // the picker's first row; the box at row 4

void Expect(bool condition, const char* what) {
  if (!condition) throw std::runtime_error(std::string("frame runs: ") + what);
}

// No renderer can send a frame in fewer bytes than its glyphs take, each sent once, with no
// cursor move or colour between them.
std::size_t GlyphBytes(const dos::CellPage& page) {
  std::string glyphs;
  for (const dos::Cell cell : page) dos::AppendUtf8(glyphs, dos::Cp437Glyph(dos::CellChar(cell)));
  return glyphs.size();
}

// The program first waits with the main menu on the screen; Down comes there.
void MeasureMenu(FrameFigures& figures) {
  const FrameLog log = RecordRun({{key::Down}});
  Expect(Shows(log.shownAtStep[0], "Main Menu"), "the main menu is not on the screen");
  figures.firstFrame = log.frameBytes.at(0);
  figures.firstFrameFloor = GlyphBytes(log.firstFrame);
  figures.highlightMove = log.BytesAfter(0);
  // The program sends no frame while nothing changes; were one sent, the renderer would find
  // nothing to send in it.
  dos::FrameRenderer renderer{dos::RenderOptions{}};
  renderer.Render(log.lastShown, dos::VideoState{});
  figures.unchangedFrame = renderer.Render(log.lastShown, dos::VideoState{}).size();
}

// Enter on the first menu line opens the pilot picker on its first row; the Down after the
// one that reaches its last row scrolls the window.
void MeasureListScroll(FrameFigures& figures) {
  std::vector<Step> steps{{key::Enter}};
  for (int i = 0; i < catalogue::kPickerPage; ++i) steps.push_back({key::Down});
  const FrameLog log = RecordRun(steps);
  const std::size_t scroll = steps.size() - 1;
  Expect(Shows(log.shownAtStep[1], "Select a pilot"), "the pilot picker is not on the screen");
  Expect(RowText(log.shownAtStep[scroll], kPilotListFirstRow) != RowText(log.ShownAfter(scroll), kPilotListFirstRow),
         "the pilot picker did not scroll");
  figures.listScroll = log.BytesAfter(scroll);
}

// End and Enter open the About box; Esc closes it.
void MeasureDissolve(FrameFigures& figures) {
  const FrameLog log = RecordRun({{key::End}, {key::Enter}, {key::Esc}});
  Expect(Shows(log.shownAtStep[2], "Copyright 1996"), "the About box is not on the screen");
  Expect(!Shows(log.ShownAfter(2), "Copyright 1996"), "the About box did not close");
  figures.dissolve = log.BytesAfter(2);
  figures.dissolveFrames = log.FramesWithBytesAfter(2);
}

}  // namespace

FrameFigures MeasureFrames() {
  const support::ScratchDir game(support::ScratchDir::Enter::Yes, "bench");
  support::WriteRoster(game.path(), kPilots);
  FrameFigures figures;
  MeasureMenu(figures);
  MeasureListScroll(figures);
  MeasureDissolve(figures);
  return figures;
}

}  // namespace bench
