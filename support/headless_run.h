// The program on the headless console: whole runs with scripted keys in and the exit code,
// screen and pauses out, and the program's state set up for calls of single routines.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/dos/headless.h"
#include "support/launch_marker.h"

namespace support {

// What a run returns when the script ran out while the program still waited for the user.
constexpr int kStillWaiting = -1;
// What RunRoutine returns when the routine came back without ending the program.
constexpr int kReturned = -2;

// Calls one routine of the program on the headless console: the exit code when it ends the
// program, kStillWaiting when the script runs out at one of its waits, or kReturned.
[[nodiscard]] int RunRoutine(const std::function<void()>& routine);

// Runs the program whole, from its first statement, on this console; the exit code, or
// kStillWaiting. For a console of the caller's own making; HeadlessRun brings one.
int RunWholeProgram(dos::HeadlessConsole& console, const std::vector<std::string>& arguments);

// The program as its start-up leaves it in the current directory, before it draws anything:
// started with the marker alone on this console, every global fresh, the screen claimed, the
// game directory the current one.
void StartProgram(dos::HeadlessConsole& console);

class HeadlessRun {
 public:
  explicit HeadlessRun(std::vector<std::string> arguments = {kMarker});

  // Each key is typed at one wait of the program.
  HeadlessRun& Keys(std::initializer_list<dos::ScriptKey> keys);
  // These keys arrive together, already waiting at the next poll.
  HeadlessRun& TypeAhead(std::vector<dos::ScriptKey> keys);

  // Runs the program from its first statement; the exit code, or kStillWaiting.
  int Go();

  dos::HeadlessConsole console;

  std::string Row(int row) const { return console.ShownRow(row); }
  // Columns from..to of a row, as code page 437 text.
  std::string Cells(int row, int from, int to) const;
  std::uint8_t Attr(int column, int row) const { return console.ShownAttr(column, row); }
  int TotalPauseMs() const;

 private:
  std::vector<std::string> arguments_;
};

}  // namespace support
