// The faults and the watch of dos_faults.h as the operations and the host calls meet them.
#pragma once

#include <string_view>

#include "platform/files/dos_error.h"
#include "platform/files/fault_points.h"

namespace dos {

// Counts this call of op on dosName (and otherName, for a rename) against every armed fault; the
// error of a fault whose turn it is (kOk when none is), which the caller returns before it does
// anything.
[[nodiscard]] DosError TakeFault(FileOp op, std::string_view dosName, std::string_view otherName = {});

// Made by the host layer before each call it makes on the host: the error of a failure armed
// for the call, which the caller returns without making it.
[[nodiscard]] DosError NoteHostCall(HostCall call, std::string_view path = {});

}  // namespace dos
