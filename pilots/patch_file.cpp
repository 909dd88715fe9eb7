#include "pilots/patch_file.h"

#include "platform/backups/backups.h"
#include "platform/dos/checked_file.h"
#include "platform/files/dir_listing.h"
#include "ui/dialogs.h"

namespace pilots {

void ShowDiskError(const std::string& fileName, dos::DosError error) {
  ui::ShowFileError(" Disk I/O Error processing ", fileName, "", ui::HeldFileLine(error));
}

bool BackedUpPilotFile(const std::string& fileName, const std::string& what) {
  const dos::DosError error = backups::BackUp(fileName, what);
  if (error == dos::kOk) return true;
  ShowDiskError(backups::BackupName(fileName), error);
  return false;
}

bool PatchFile(const std::string& fileName, std::int64_t position, int count, const std::string& data,
               const std::string& message, const std::string& what) {
  // The backup and the patch find the pilot file in one reading of the game directory.
  const dos::ListingScope operation;
  if (!BackedUpPilotFile(fileName, what)) return false;
  // Nothing after the first failure touches the file, and the outcome is looked at once, after
  // the close. A write that failed wrote nothing of its few bytes.
  dos::FirstFailure steps;
  bool written = false;
  {
    dos::CheckedFile file(steps);
    file.OpenExisting(fileName);
    file.Seek(position);
    file.WriteBlock(data.data(), static_cast<std::size_t>(count));
    written = steps.Ok();
    file.Close();
  }
  if (steps.Failed()) {
    if (!written) backups::Drop(fileName);
    ShowDiskError(fileName, steps.Error());
    return false;
  }
  ui::ShowSuccess(message);
  return true;
}

}  // namespace pilots
