// The watch of the host calls: a count that can end the process at a chosen call, and the notes.
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files/dos_faults.h"
#include "platform/files/dos_files.h"

namespace dos {

namespace {

struct HostCallWatch {
  int made = 0;
  int cutOffAt = 0;  // 0: never
  std::vector<HostCallNote>* notes = nullptr;
};

constinit HostCallWatch watch;

}  // namespace

void CutOffAtHostCall(int nth) { watch.cutOffAt = watch.made + (nth < 1 ? 1 : nth); }

int HostCallsMade() { return watch.made; }

void NoteHostCallsIn(std::vector<HostCallNote>* notes) { watch.notes = notes; }

void ResetHostCallWatch() { watch = HostCallWatch{}; }

void NoteHostCall(HostCall call, std::string_view path) {
  ++watch.made;
  // Nothing is flushed, closed or unwound: the files are left as the calls so far left them.
  if (watch.made == watch.cutOffAt) std::_Exit(kCutOffExit);
  if (watch.notes != nullptr) watch.notes->push_back({call, std::string(path)});
}

}  // namespace dos
