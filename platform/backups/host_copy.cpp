#include "platform/backups/host_copy.h"

#include "platform/backups/run_record.h"
#include "platform/files/dos_error.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_fs.h"

namespace backups {

dos::DosError CopyOpenFile(dos::HostFile from, dos::HostFile to, dos::CopySum& sum) {
  sum = {};
  const dos::DosError error = dos::KeepHostMode(from, to);
  return error == dos::kOk ? dos::CopyHost(from, to, &sum) : error;
}

// Only a regular file is read, and a FIFO put under the name cannot make the open wait.
dos::DosError CopyIntoRun(const std::string& from, const std::string& runPath, const std::string& name, dos::CopySum& sum) {
  dos::HostFile in = dos::kNoHostFile;
  dos::HostEntry opened;
  if (const dos::DosError error = dos::OpenHostFile(from, dos::HostOpen::kRead, in, opened); error != dos::kOk) return error;
  if (!opened.regular) {
    static_cast<void>(dos::CloseHostFile(in));
    return dos::kFileNotFound;
  }
  const std::string unfinished = dos::JoinHostPath(runPath, kUnfinishedName);
  dos::HostFile out = dos::kNoHostFile;
  dos::HostEntry made;
  dos::DosError error = dos::CreateOwnHostFile(unfinished, out, made);
  if (error != dos::kOk) {
    static_cast<void>(dos::CloseHostFile(in));
    return error;
  }
  error = CopyOpenFile(in, out, sum);
  if (error == dos::kOk) error = dos::SyncHost(out);
  const dos::DosError closed = dos::CloseHostFile(out);
  static_cast<void>(dos::CloseHostFile(in));
  if (error == dos::kOk) error = closed;
  if (error == dos::kOk) error = dos::RenameHostFile(unfinished, dos::JoinHostPath(runPath, name));
  if (error == dos::kOk) return dos::SyncHostDirectory(runPath);
  static_cast<void>(dos::RemoveOwnHostFile(unfinished));
  return error;
}

}  // namespace backups
