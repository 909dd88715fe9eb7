// ATTRIB +R and -R on Windows: the read-only attribute itself, the one the file layer reads.
#include "platform/files/windows_sdk.h"

#include "platform/files/wide_path.h"
#include "platform/process/process.h"

namespace dos::process {

bool SetOwnerWritable(const std::string& path, bool writable) {
  const std::wstring wide = HostWidePath(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  const DWORD wanted = writable ? attributes & ~DWORD{FILE_ATTRIBUTE_READONLY} : attributes | FILE_ATTRIBUTE_READONLY;
  return SetFileAttributesW(wide.c_str(), wanted) != 0;
}

}  // namespace dos::process
