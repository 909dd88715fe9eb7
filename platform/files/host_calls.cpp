// The watch of the host calls: a count that can end the process at a chosen call, failures and
// actions armed for calls of a kind, and the notes.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/dos_error.h"
#include "platform/files/dos_faults.h"
#include "platform/files/dos_files.h"

namespace dos {

namespace {

struct CallFailure {
  HostCall call;
  int callsLeft;  // the failing call included
  int error;
  std::string pathContains;
};

struct CallAction {
  HostCall call;
  int callsLeft;  // its own call included
  std::string pathContains;
  std::function<void()> action;
};

struct HostCallWatch {
  int made = 0;
  int cutOffAt = 0;  // 0: never
  std::vector<HostCallNote>* notes = nullptr;
  std::vector<CallFailure> failures;
  std::vector<CallAction> actions;

  [[nodiscard]] bool Idle() const { return cutOffAt == 0 && notes == nullptr && failures.empty() && actions.empty(); }
};

// Made before any code runs, so that outside the tests a host call costs a count and one test.
constinit HostCallWatch watch;

bool Concerns(std::string_view path, const std::string& pathContains) {
  return path.find(pathContains) != std::string_view::npos;
}

}  // namespace

void CutOffAtHostCall(int nth) { watch.cutOffAt = watch.made + std::max(nth, 1); }

void FailHostCall(HostCall call, int nth, int error, std::string_view pathContains) {
  watch.failures.push_back({call, std::max(nth, 1), error, std::string(pathContains)});
}

void AtHostCall(HostCall call, int nth, std::string_view pathContains, std::function<void()> action) {
  watch.actions.push_back({call, std::max(nth, 1), std::string(pathContains), std::move(action)});
}

int HostCallsMade() { return watch.made; }

void NoteHostCallsIn(std::vector<HostCallNote>* notes) { watch.notes = notes; }

void ResetHostCallWatch() { watch = HostCallWatch{}; }

int NoteHostCall(HostCall call, std::string_view path) {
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
  int error = kOk;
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
