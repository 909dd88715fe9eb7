// The start of a replace that both hosts share: both DOS names found on the host, and the
// listings of the directories forgotten, as one of their names is about to change.
#include <string>

#include "platform/files/dir_listing.h"
#include "platform/files/dos_files.h"
#include "platform/files/dos_names.h"
#include "platform/files/dos_replace.h"
#include "platform/files/host_fs.h"

namespace dos {

ReplaceResult ReplaceGuarded(std::string_view newFile, std::string_view target, const ReplaceGuard& guard) {
  std::string newPath;
  HostEntry entry;
  if (const DosError error = FindRegular(newFile, newPath, entry); error != kOk) return {.error = error};
  std::string targetPath;
  const DosError placed = guard.throughLinks ? FindNewPlace(target, targetPath) : FindOwnPlace(target, targetPath);
  if (placed != kOk) return {.error = placed};
  const ReplaceResult result = ReplaceOnHost(newFile, target, newPath, targetPath, guard);
  if (result.error == kOk) {
    NoteNameGone(newPath);
    NoteNameMade(targetPath, HostKind::Regular);
  } else if (result.damaged) {
    // Written over in place part way: the names are as they were, what the files hold is not.
    ForgetListings();
  }
  return result;
}

DosError ReplaceFile(std::string_view newFile, std::string_view target) { return ReplaceGuarded(newFile, target, {}).error; }

}  // namespace dos
