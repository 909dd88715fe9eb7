// The watch of the host calls: a count that can end the process at a chosen call, failures and
// actions armed for calls of a kind, and the notes.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/dos_error.h"
#include "platform/files/dos_faults.h"
#include "platform/files/fault_hook.h"
#include "platform/files/files_state.h"

namespace dos {

namespace {

bool Concerns(std::string_view path, const std::string& pathContains) {
  return path.find(pathContains) != std::string_view::npos;
}

}  // namespace

void CutOffAtHostCall(int nth) { fileLayer.watch.cutOffAt = fileLayer.watch.made + std::max(nth, 1); }

void FailHostCall(HostCall call, int nth, DosError error, std::string_view pathContains) {
  fileLayer.watch.failures.push_back({call, std::max(nth, 1), error, std::string(pathContains)});
}

void AtHostCall(HostCall call, int nth, std::string_view pathContains, std::function<void()> action) {
  fileLayer.watch.actions.push_back({call, std::max(nth, 1), std::string(pathContains), std::move(action)});
}

int HostCallsMade() { return fileLayer.watch.made; }

void NoteHostCallsIn(std::vector<HostCallNote>* notes) { fileLayer.watch.notes = notes; }

DosError NoteHostCall(HostCall call, std::string_view path) {
  HostCallWatch& watch = fileLayer.watch;
  ++watch.made;
  if (watch.Idle()) return kOk;
  // Nothing is flushed, closed or unwound: the files are left as the calls so far left them.
  if (watch.made == watch.cutOffAt) std::_Exit(kCutOffExit);
  if (watch.notes != nullptr) watch.notes->push_back({call, std::string(path)});
  const auto action = std::ranges::find_if(watch.actions, [&](CallAction& a) {
    return a.call == call && Concerns(path, a.pathContains) && --a.callsLeft == 0;
  });
  if (action != watch.actions.end()) {
    // Taken off first: what the action does on the host is not another call it waits for.
    const std::function<void()> run = std::move(action->action);
    watch.actions.erase(action);
    run();
  }
  DosError error = kOk;
  for (auto failure = watch.failures.begin(); failure != watch.failures.end();) {
    if (failure->call == call && Concerns(path, failure->pathContains) && --failure->callsLeft == 0) {
      if (error == kOk) error = failure->error;
      failure = watch.failures.erase(failure);
    } else {
      ++failure;
    }
  }
  return error;
}

}  // namespace dos
