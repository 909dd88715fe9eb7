#include "platform/dos/backend.h"

#include "platform/dos/machine.h"

namespace dos {
namespace {

ConsoleBackend*& Backend = Machine.Backend;
bool& Claimed = Machine.Claimed;

}  // namespace

void UseBackend(ConsoleBackend& backend) {
  Backend = &backend;
  Claimed = false;
}

ConsoleBackend& CurrentBackend() { return *Backend; }

ClaimResult ClaimScreen() {
  const ClaimResult claim = Backend->Claim();
  Claimed = claim == ClaimResult::kClaimed;
  return claim;
}

bool ConsoleIsClaimed() { return Claimed; }

}  // namespace dos
