// Everything of the PC that a run changes, in one record: the backend and whether it gave the
// screen, the text page and the video state, the console's attribute, the keys typed ahead and the mouse's presses, the
// command line, the generator, and what the frame pacing last saw. StartRuntime gives a run a
// fresh one with one assignment, so a field added here starts every run at its power-on value
// without anyone listing it.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos/backend.h"
#include "platform/dos/mouse.h"
#include "platform/dos/screen.h"

namespace dos {

// What the user sees, as the frame pacing compares it.
struct Frame {
  CellPage cells;
  VideoState video;
  friend bool operator==(const Frame&, const Frame&) = default;
};

constexpr CellPage BlankPage() {
  CellPage page{};
  page.fill(MakeCell(' ', 0x07));
  return page;
}

struct MachineState {
  ConsoleBackend* Backend = nullptr;
  std::vector<std::string> Params;
  std::uint32_t RandSeed = 0;
  bool Claimed = false;
  // Segment B800h: 2000 cells, row-major.
  CellPage TextMemory = BlankPage();
  VideoState Video;
  // The attribute in which console output is written.
  std::uint8_t ConsoleAttr = 0x07;
  // The BIOS keyboard buffer: a character, or 0 and a scan code.
  std::deque<std::uint8_t> KeyBuffer;
  // What each mouse mark in KeyBuffer stands for, in the same order.
  std::deque<MouseEvent> MouseEvents;
  std::optional<Frame> Shown;      // the last frame sent
  std::optional<Frame> LastCheck;  // the screen at the last key check
  bool KeyFoundSinceFrame = false;
  // The last key check found no key, and no frame went out after it: the loop is waiting.
  bool Waiting = false;
  friend bool operator==(const MachineState&, const MachineState&) = default;
};

inline MachineState Machine;

// The names the program and both backends know them by.
inline CellPage& TextMemory = Machine.TextMemory;
inline VideoState& Video = Machine.Video;
inline std::uint8_t& ConsoleAttr = Machine.ConsoleAttr;

}  // namespace dos
