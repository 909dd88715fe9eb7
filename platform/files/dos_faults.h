// What a test arms in the file layer: a fault that makes one file operation fail, and the watch
// of the host calls beneath them, which can fail one, act before one or end the process at one.
// Only the tests and the fault sweeps include this.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/dos_error.h"
#include "platform/files/fault_points.h"

namespace dos {

// From now on, the nth call (1 = the next one) of op on a file whose DOS name contains
// nameContains (empty: any file) fails with error and has no effect.
void InjectFault(FileOp op, int nth, DosError error, std::string_view nameContains = {});
// Every fault, and the watch of the host calls below, gone; the listings stay (ResetFiles
// clears everything).
void ClearFaults();
// Whether a fault armed is still waiting for its call.
[[nodiscard]] bool FaultArmed();

struct HostCallNote {
  HostCall call;
  std::string path;  // "" for a call on an open file
};
// The process ends at the nth host call from now (1 = the next one), before the call is made,
// with exit code kCutOffExit: as far as the files can tell, a crash at that moment.
inline constexpr int kCutOffExit = 86;
void CutOffAtHostCall(int nth);
// The nth call of that kind from now, on a path that contains pathContains ("" any; a call on an
// open file has none), fails with error before it is made, as the host would have failed it.
void FailHostCall(HostCall call, int nth, DosError error, std::string_view pathContains = {});
// Before the nth call of that kind from now on a path that contains pathContains, action runs
// once: what another program does at that moment.
void AtHostCall(HostCall call, int nth, std::string_view pathContains, std::function<void()> action);
// The host calls made since the watch was last cleared.
[[nodiscard]] int HostCallsMade();
// Each host call from now on is also noted at the end of notes; nullptr stops it.
void NoteHostCallsIn(std::vector<HostCallNote>* notes);

}  // namespace dos
