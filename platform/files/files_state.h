// Everything the file layer keeps from one call to the next, in one place, so that ResetFiles
// puts all of it back as a new process has it, whatever is added here later: the listings of
// dir_listing.h, and what a test arms through dos_faults.h and the listing clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/dir_listing.h"
#include "platform/files/dos_error.h"
#include "platform/files/dos_faults.h"
#include "platform/files/host_fs.h"

namespace dos {

// A listing read within an operation is kept for later ones too when its directory had settled:
// the operation and the kept listings share it. What the operation records goes to it once every
// kept listing is dropped, as each record of a change drops them.
using SharedListing = std::shared_ptr<DirListing>;

struct StampedListing {
  HostDirStamp stamp;
  SharedListing listing;
};

// A listing of the operation that runs, by the host path of its directory. A listing handed out
// lives in its shared pointer, so it stays where it is while others are added.
struct OperationListing {
  std::string hostDir;
  SharedListing listing;
};
struct Operation {
  int depth = 0;
  std::vector<OperationListing> listings;
};

struct Fault {
  FileOp op;
  int callsLeft;  // the failing call included
  DosError error;
  std::string nameUpper;
};

struct CallFailure {
  HostCall call;
  int callsLeft;  // the failing call included
  DosError error;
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

struct FilesState {
  std::vector<StampedListing> kept;
  Operation operation;
  // A listing that cannot be trusted later, still the answer to the call that read it.
  SharedListing unsettled;
  // The present of a test's clock of whole seconds, while a test has one.
  std::optional<std::int64_t> coarseNow;
  std::vector<Fault> faults;
  HostCallWatch watch;
};

// Made before any code runs (every member starts empty without a constructor run), so that
// outside the tests the look at the faults and the watch that every file operation and host
// call makes first costs no more than a load.
extern FilesState fileLayer;

}  // namespace dos
