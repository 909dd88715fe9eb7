/*
 * Keeps the current backend and whether it gave the screen; UseBackend must come before
 * CurrentBackend and ClaimScreen, which dereference the pointer.
 */
#include "platform/dos/backend.h"

namespace dos {
namespace {

ConsoleBackend* Backend = nullptr;
bool Claimed = false;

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
