#include "platform/files/dos_faults.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files/dos_error.h"
#include "platform/files/dos_names.h"
#include "platform/files/fault_hook.h"
#include "platform/files/files_state.h"

namespace dos {

void InjectFault(FileOp op, int nth, DosError error, std::string_view nameContains) {
  fileLayer.faults.push_back({op, std::max(nth, 1), error, UpperAscii(nameContains)});
}

void ClearFaults() {
  fileLayer.faults.clear();
  fileLayer.watch = HostCallWatch{};
}

bool FaultArmed() { return !fileLayer.faults.empty(); }

DosError TakeFault(FileOp op, std::string_view dosName, std::string_view otherName) {
  // Outside the tests nothing is armed, and every file operation passes through here.
  if (fileLayer.faults.empty()) return kOk;
  const std::string nameUpper = UpperAscii(dosName);
  const std::string otherUpper = UpperAscii(otherName);
  const auto concerns = [&](const Fault& fault) {
    return nameUpper.find(fault.nameUpper) != std::string::npos ||
           otherUpper.find(fault.nameUpper) != std::string::npos;
  };
  std::vector<Fault>& faults = fileLayer.faults;
  DosError error = kOk;
  for (auto fault = faults.begin(); fault != faults.end();) {
    if (fault->op == op && concerns(*fault) && --fault->callsLeft == 0) {
      // Of two faults due on the same call, the one armed first decides.
      if (error == kOk) error = fault->error;
      fault = faults.erase(fault);
    } else {
      ++fault;
    }
  }
  return error;
}

}  // namespace dos
