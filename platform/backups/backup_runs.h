// The backup folder of a game directory and its runs: one sub-folder for each run of the program
// that changed a file, named by the date and time it began. A folder that is a symbolic link or
// a junction, as an archive made elsewhere may hold one, is never entered: not to back up into,
// not to restore from, not to prune.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/dos_error.h"

namespace backups {

// An 8.3 name without an extension: no search for game files, the program's or the game's,
// lists a directory, nor one of that name.
inline constexpr std::string_view kFolderName = "VZBACKUP";
inline constexpr int kRunsKept = 20;

// The host path of the game directory's backup folder, found in any letter case (in the
// spelling given while there is none yet); kPathNotFound when the game directory is not there.
dos::DosError FolderPath(const std::string& gameDir, std::string& path);

// Whether the folder can be entered: kOk when it is a folder of its own, kFileNotFound when
// nothing is there, kAccessDenied for a link, a junction or anything else.
[[nodiscard]] dos::DosError CheckFolder(const std::string& path);

// A run's name: YYYYMMDD-HHMMSS, and -02, -03 ... for a second run begun in the same second.
bool IsRunName(std::string_view name);

// The runs of a backup folder that are folders of their own, oldest first (none when there is
// no folder, or it is a link).
std::vector<std::string> RunNames(const std::string& folderPath);

// What a run's folder holds, in byte order of the host's names.
struct RunEntry {
  enum class Kind { File, Link, Other };
  std::string name;  // as the host spells it
  Kind kind = Kind::Other;
};
[[nodiscard]] dos::DosError RunEntries(const std::string& runPath, std::vector<RunEntry>& entries);

// A new run's folder, the backup folder made first when need be, both on the disk before any
// file goes in, with its record begun (run_record.h).
[[nodiscard]] dos::DosError MakeRun(const std::string& folderPath, std::string& runPath);

// The oldest runs beyond kRunsKept go, those named in keep counted and spared.
void Prune(const std::string& folderPath, const std::vector<std::string>& keep);

// A run's folder goes with the files in it, never what a link in it leads to; anything else in
// it keeps the folder from going.
void RemoveRun(const std::string& runPath);

// The last component of a host path.
[[nodiscard]] std::string LastComponent(const std::string& hostPath);

}  // namespace backups
