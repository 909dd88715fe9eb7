// Where a directory of the host is inside an emulator: the drive whose mount holds it and the DOS
// path below that drive's root. The match is by which directory each path is, not by how it is
// spelt, so that ~/dos, /home/ann/dos/ and a link to it are one mount.
#pragma once

#include <optional>
#include <string>

#include "platform/emulators/autoexec.h"

namespace emulators {

struct DosPlace {
  char drive = 'C';
  std::string directory;  // "KYR\GAME" below the drive's root, "" the root itself
  bool operator==(const DosPlace&) const = default;
};

// The nearest mount above hostDir (or hostDir itself); among drives that mount the same
// directory, the one the prompt ends on, else the first. Nothing when none holds it, or when a
// folder on the way down has a name that is no DOS name: the emulator shows such a folder under
// a made-up short name, which a command of ours could not be sure to spell.
[[nodiscard]] std::optional<DosPlace> WhereMounted(const Autoexec& autoexec, const std::string& hostDir);

}  // namespace emulators
