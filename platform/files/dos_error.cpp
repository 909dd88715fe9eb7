#include "platform/files/dos_error.h"

namespace dos {

std::string_view DosErrorText(DosError error) {
  switch (error) {
    case kFileNotFound: return "file not found";
    case kPathNotFound: return "path not found";
    case kTooManyOpenFiles: return "too many open files";
    case kAccessDenied: return "access denied";
    case kInvalidHandle: return "invalid handle";
    case kNoMoreFiles: return "no more files";
    case kWriteProtected: return "disk is write-protected";
    case kDriveNotReady: return "drive not ready";
    case kWriteFault: return "write fault";
    case kReadFault: return "read fault";
    case kGeneralFailure: return "general failure";
    case kSharingViolation: return "sharing violation: the file is in use by another program";
    case kLockViolation: return "lock violation: a part of the file is locked by another program";
    case kFileExists: return "file exists";
    case kDiskReadError: return "disk read error";
    case kDiskWriteError: return "disk write error";
    default: return "input/output error";
  }
}

}  // namespace dos
