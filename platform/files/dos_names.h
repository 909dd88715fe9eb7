// DOS names on the host: drives, separators, and component lookup without regard to case.
#pragma once

#include <string>
#include <string_view>

#include "platform/files/dos_error.h"

namespace dos {

struct HostEntry;

// DOS upper case: ASCII letters only, codes 128-255 stay as they are.
[[nodiscard]] std::string UpperAscii(std::string_view text);
// And its lower case, for the words of other programs that read them in any case.
[[nodiscard]] std::string LowerAscii(std::string_view text);
[[nodiscard]] bool HasWildcard(std::string_view name);
// Whether the name is looked up from the current directory: it has no drive and does not start
// at the root.
[[nodiscard]] bool IsRelativeName(std::string_view dosName);

// The environment variable that names the host directory of a drive letter.
[[nodiscard]] std::string DriveVariable(char letter);

// Where the lookup of a name's directories stopped, for a message that names the culprit.
struct LookupStop {
  enum class At { Nowhere, Drive, Directory };
  At at = At::Nowhere;
  std::string part;      // the drive letter, or the directory component, as the DOS name spells it
  std::string hostPath;  // the host path of a component that is there but is no directory, else ""
};

// Maps everything before the last separator of dosName to an existing host directory ("" for
// the current one) and leaves the rest in last. kPathNotFound for an unknown drive or a missing directory;
// stop, when given, then says which.
[[nodiscard]] DosError ResolveDirectory(std::string_view dosName, std::string& hostDir, std::string_view& last,
                                   LookupStop* stop = nullptr);

// MapName for a file that must be there: kFileNotFound when its last component is not, and the
// host's state of it otherwise.
[[nodiscard]] DosError MapExisting(std::string_view dosName, std::string& hostPath, HostEntry& entry,
                              LookupStop* stop = nullptr);

// The host path and state of a file that must already exist. DOS takes no wildcards here, and
// a host file that happens to have '*' or '?' in its name is no DOS file.
[[nodiscard]] DosError FindExisting(std::string_view dosName, std::string& hostPath, HostEntry& entry);
// The same for a file to be opened, erased or replaced: kAccessDenied for a directory,
// kFileNotFound for anything else that is no regular file.
[[nodiscard]] DosError FindRegular(std::string_view dosName, std::string& hostPath, HostEntry& entry);
// The host path a name is to be given at, and whether something is there already (its state in
// entry then): kPathNotFound for a wildcard or a missing directory on the way.
[[nodiscard]] DosError FindPlace(std::string_view dosName, std::string& hostPath, bool& taken, HostEntry& entry);
// The host path a file is to be made at: kAccessDenied when something that may not be replaced is there (a
// read-only file, a directory, a FIFO or a device).
[[nodiscard]] DosError FindNewPlace(std::string_view dosName, std::string& hostPath);
// The same for a file of the program's own, which a link under its name never leads anywhere: the
// link is what the new file replaces.
[[nodiscard]] DosError FindOwnPlace(std::string_view dosName, std::string& hostPath);

// The host name of one component of a host directory: an exact match, else the byte-wise
// smallest name that is the same in upper case, so the choice does not depend on the order the
// host lists a directory in. found keeps the spelling given when there is neither. entry is the
// state of the name found, so that an open need not ask the host again.
[[nodiscard]] DosError FindComponent(const std::string& hostDir, std::string_view component, std::string& found,
                                     HostEntry& entry);

[[nodiscard]] std::string JoinHostPath(const std::string& hostDir, std::string_view name);

}  // namespace dos
