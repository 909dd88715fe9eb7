// A lock file that nobody may open beside its holder, and that the system removes when the
// holder's handle closes, the process's end included. Its name ends in '~', which no search of
// the game's files or of the program's own ever lists.
#include "platform/files/windows_sdk.h"

#include "platform/files/dos_names.h"
#include "platform/files/wide_path.h"
#include "platform/process/directory_lock.h"

namespace dos::process {

namespace {

constexpr char kLockName[] = "VAZIZIR.LK~";

}  // namespace

DirectoryLock::DirectoryLock(const std::string& dir) {
  // Where a link or junction stands under the name, it is opened itself and refused, so that the
  // close removes the link alone and never a file it leads to.
  const HANDLE handle = CreateFileW(HostWidePath(JoinHostPath(dir, kLockName)).c_str(), GENERIC_READ | DELETE, 0,
                                    nullptr, OPEN_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT,
                                    nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    if (GetLastError() == ERROR_SHARING_VIOLATION) result_ = LockResult::Busy;
    return;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    CloseHandle(handle);
    return;
  }
  file_ = reinterpret_cast<HostFile>(handle);
  result_ = LockResult::Held;
}

DirectoryLock::~DirectoryLock() {
  if (file_ != kNoHostFile) CloseHandle(reinterpret_cast<HANDLE>(file_));
}

}  // namespace dos::process
