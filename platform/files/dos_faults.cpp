#include "platform/files/dos_faults.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files/dos_error.h"
#include "platform/files/dos_names.h"

namespace dos {

namespace {

struct Fault {
  FileOp op;
  int callsLeft;  // the failing call included
  int error;
  std::string nameUpper;
};

// Made before any code runs (an empty vector needs no construction at run time), so the test
// that every file operation makes first costs no more than a look at its size.
constinit std::vector<Fault> armedFaults;

std::vector<Fault>& ArmedFaults() { return armedFaults; }

}  // namespace

void InjectFault(FileOp op, int nth, int error, std::string_view nameContains) {
  ArmedFaults().push_back({op, std::max(nth, 1), error, UpperAscii(nameContains)});
}

void ClearFaults() {
  ArmedFaults().clear();
  ResetHostCallWatch();
}

bool FaultArmed() { return !ArmedFaults().empty(); }

int TakeFault(FileOp op, std::string_view dosName, std::string_view otherName) {
  // Outside the tests nothing is armed, and every file operation passes through here.
  if (ArmedFaults().empty()) return kOk;
  const std::string nameUpper = UpperAscii(dosName);
  const std::string otherUpper = UpperAscii(otherName);
  const auto concerns = [&](const Fault& fault) {
    return nameUpper.find(fault.nameUpper) != std::string::npos ||
           otherUpper.find(fault.nameUpper) != std::string::npos;
  };
  std::vector<Fault>& faults = ArmedFaults();
  int error = kOk;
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
