/*
 * Translates a host directory into the drive and DOS path an emulator shows it under. WhereMounted
 * stamps the directory of each mount, then climbs from the wanted directory towards its root,
 * comparing device and inode at each level. ComponentEnds gives the cut points of that climb, and
 * DosPathBelow spells what lies under the level that matched.
 */
#include "platform/emulators/mounted.h"

#include <cstddef>
#include <vector>

#include "platform/files/dos_names.h"
#include "platform/files/host_fs.h"
#include "platform/files/short_names.h"

namespace emulators {

namespace {

// The pointer leads into the caller's Autoexec, so an entry must not outlive the WhereMounted
// call.
struct MountedDirectory {
  const Mount* mount;
  dos::HostDirStamp stamp;
};

bool SameDirectory(const dos::HostDirStamp& a, const dos::HostDirStamp& b) {
  return a.device == b.device && a.inode == b.inode;
}

// Where each component of a whole path ends, the root's own end first.
std::vector<std::size_t> ComponentEnds(const std::string& whole) {
  std::vector<std::size_t> ends;
  std::size_t at = 0;
  while (at < whole.size() && dos::IsHostSeparator(whole[at])) ++at;
  // A Windows path's root is its drive ("C:\") or its share ("\\server\share\").
  if (const std::size_t colon = whole.find(':'); colon != std::string::npos && colon < 2) at = colon + 2;
  // "/home/ann" gives 1, 5 and 9: the prefixes "/", "/home" and "/home/ann".
  ends.push_back(at);
  while (at < whole.size()) {
    std::size_t end = at;
    while (end < whole.size() && !dos::IsHostSeparator(whole[end])) ++end;
    if (end > at) ends.push_back(end);
    at = end + 1;
  }
  return ends;
}

// The DOS path of the components after from; nothing when one of them is no DOS name.
std::optional<std::string> DosPathBelow(const std::string& whole, std::size_t from) {
  // For "/dos/kyr/game" from 4 the result is "KYR\GAME"; with nothing after from it is empty, the
  // drive's root.
  std::string path;
  std::size_t at = from;
  while (at < whole.size()) {
    while (at < whole.size() && dos::IsHostSeparator(whole[at])) ++at;
    std::size_t end = at;
    while (end < whole.size() && !dos::IsHostSeparator(whole[end])) ++end;
    if (end == at) break;
    const std::string name = whole.substr(at, end - at);
    if (!dos::IsShortName(name)) return std::nullopt;
    if (!path.empty()) path += '\\';
    path += dos::UpperAscii(name);
    at = end;
  }
  return path;
}

}  // namespace

std::optional<DosPlace> WhereMounted(const Autoexec& autoexec, const std::string& hostDir) {
  const std::string whole = dos::HostWholePath(hostDir);
  if (whole.empty()) return std::nullopt;
  std::vector<MountedDirectory> mounted;
  for (const Mount& mount : autoexec.mounts) {
    dos::HostDirStamp stamp;
    if (dos::StampHostDirectory(mount.hostPath, stamp) == dos::kOk) mounted.push_back({&mount, stamp});
  }
  const std::vector<std::size_t> ends = ComponentEnds(whole);
  // The ends ascend, so going backwards tries the longest prefix first and the nearest mount wins.
  for (auto end = ends.rbegin(); end != ends.rend(); ++end) {
    dos::HostDirStamp stamp;
    const std::string above = *end == 0 ? whole.substr(0, 1) : whole.substr(0, *end);
    if (dos::StampHostDirectory(above, stamp) != dos::kOk) continue;
    const Mount* chosen = nullptr;
    for (const MountedDirectory& each : mounted) {
      if (!SameDirectory(each.stamp, stamp)) continue;
      // The first match stands unless a later one is the prompt's drive: with C: and D: on one
      // directory, a prompt on D: gives D:, one on Z: gives C:.
      if (chosen == nullptr || each.mount->drive == autoexec.drive) chosen = each.mount;
    }
    if (chosen == nullptr) continue;
    const std::optional<std::string> below = DosPathBelow(whole, *end);
    // Climbing on would not help, as the path from a higher mount would contain the same name.
    if (!below) return std::nullopt;
    return DosPlace{chosen->drive, *below};
  }
  return std::nullopt;
}

}  // namespace emulators
