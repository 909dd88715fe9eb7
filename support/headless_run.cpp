#include "support/headless_run.h"

#include <numeric>

#include "app/program.h"
#include "platform/dos/runtime.h"
#include "session/settings.h"

namespace support {

int RunRoutine(const std::function<void()>& routine) {
  try {
    routine();
    return kReturned;
  } catch (const dos::HeadlessHalt& halt) {
    return halt.code;
  } catch (const dos::HeadlessStop&) {
    return kStillWaiting;
  }
}

int RunWholeProgram(dos::HeadlessConsole& console, const std::vector<std::string>& arguments) {
  dos::StartRuntime(console, arguments);
  InitializeProgram();
  return RunRoutine(RunProgram);
}

void StartProgram(dos::HeadlessConsole& console) {
  dos::StartRuntime(console, {kMarker});
  InitializeProgram();
  dos::ClaimConsole();
  SetPathMode();
}

HeadlessRun::HeadlessRun(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

HeadlessRun& HeadlessRun::Keys(std::initializer_list<dos::ScriptKey> keys) {
  for (const dos::ScriptKey& k : keys) console.Type({k});
  return *this;
}

HeadlessRun& HeadlessRun::TypeAhead(std::vector<dos::ScriptKey> keys) {
  console.Type(std::move(keys));
  return *this;
}

int HeadlessRun::Go() { return RunWholeProgram(console, arguments_); }

std::string HeadlessRun::Cells(int row, int from, int to) const {
  return Row(row).substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

int HeadlessRun::TotalPauseMs() const {
  return std::accumulate(console.pauses.begin(), console.pauses.end(), 0);
}

}  // namespace support
