// DOS errors as the file layer returns them, each with the number DOS gives it, which the fatal
// report and the exit code show.
#pragma once

#include <string_view>

namespace dos {

enum class DosError : int {
  kOk = 0,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kInvalidHandle = 6,  // an operation on a file that is not open
  kNoMoreFiles = 18,
  kWriteProtected = 19,    // a read-only file system or medium
  kDriveNotReady = 21,
  kWriteFault = 29,        // the device failed a write (an I/O error)
  kReadFault = 30,         // the device failed a read
  kGeneralFailure = 31,    // an I/O error of no other kind
  kSharingViolation = 32,  // another program has the file, or changed it since it was read
  kLockViolation = 33,
  kFileExists = 80,        // a file made exclusively found a name standing there
  kDiskReadError = 100,    // a block read that yields fewer bytes than asked
  // A block write that writes fewer, which is how a full disk shows: DOS has no number of its own
  // for one, and the program's runtime reported a full disk so.
  kDiskWriteError = 101,
};
// Named without the type, as DOS programs name them: dos::kFileNotFound.
using enum DosError;

// The number DOS gives the error: the fatal report's "Runtime error 2" and the exit code.
[[nodiscard]] constexpr int DosNumber(DosError error) { return static_cast<int>(error); }

[[nodiscard]] std::string_view DosErrorText(DosError error);

// Whether the error means that another program holds the file or a part of it (Windows' sharing
// and lock violations, a busy file on POSIX), which the user can end.
[[nodiscard]] constexpr bool HeldByAnother(DosError error) { return error == kSharingViolation || error == kLockViolation; }

}  // namespace dos
