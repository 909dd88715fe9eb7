// A whole file copied on the host into a run's folder, with its mode: made under a name of its
// own, on the disk, and only then given its name, so a copy under its name is always whole.
#pragma once

#include <string>

#include "platform/files/dos_error.h"
#include "platform/files/host_types.h"

namespace backups {

// from must be a regular file; the copy goes into runPath as name, which must not be there yet.
// sum is what was copied. The first failure; nothing of the copy is left after a failure.
[[nodiscard]] dos::DosError CopyIntoRun(const std::string& from, const std::string& runPath, const std::string& name,
                              dos::CopySum& sum);

// Copies the open file from to the open file to, with from's mode: sum is what was copied.
// Nothing is synced: a copy that is to take a name goes to the disk first, by the caller's
// sync or the replace's.
[[nodiscard]] dos::DosError CopyOpenFile(dos::HostFile from, dos::HostFile to, dos::CopySum& sum);

}  // namespace backups
