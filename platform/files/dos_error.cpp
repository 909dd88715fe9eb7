#include "platform/files/dos_error.h"

namespace dos {

std::string_view DosErrorText(int error) {
  switch (error) {
    case kFileNotFound: return "file not found";
    case kPathNotFound: return "path not found";
    case kTooManyOpenFiles: return "too many open files";
    case kAccessDenied: return "access denied";
    case kInvalidHandle: return "invalid handle";
    case kNoMoreFiles: return "no more files";
    case kDiskReadError: return "disk read error";
    case kDiskWriteError: return "disk write error";
    default: return "input/output error";
  }
}

}  // namespace dos
