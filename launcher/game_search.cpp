#include "launcher/game_search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <utility>

#include "platform/files/dos_names.h"
#include "platform/files/host_fs.h"
#include "platform/files/short_names.h"
#include "platform/files/user_text.h"
#include "platform/process/process.h"

namespace launcher {

namespace {

constexpr std::string_view kProgram = "QX.EXE";
// Beside the program, one of these says it is the game's directory and not a copy of the program.
constexpr std::array<std::string_view, 3> kCompanions = {"KYR.BAT", "PLT???.P", "*.M"};

bool Matches(std::string_view pattern, const std::string& name) {
  return dos::IsShortName(name) && dos::FieldsMatch(dos::ToFields(pattern), dos::ToFields(name));
}

// A name a listing gives may be a link, whose kind only a look at what it leads to tells.
bool IsKind(const std::string& hostDir, const dos::HostListed& entry, dos::HostKind kind) {
  if (entry.kind != dos::HostKind::Unknown) return entry.kind == kind;
  dos::HostEntry looked;
  if (dos::StatHost(dos::JoinHostPath(hostDir, entry.name), looked) != dos::kOk) return false;
  return kind == dos::HostKind::Directory ? looked.directory : kind == dos::HostKind::Regular && looked.regular;
}

bool HoldsGame(const std::string& hostDir, const std::vector<dos::HostListed>& names) {
  const auto has = [&](std::string_view pattern) {
    return std::ranges::any_of(names, [&](const dos::HostListed& entry) {
      return Matches(pattern, entry.name) && IsKind(hostDir, entry, dos::HostKind::Regular);
    });
  };
  return has(kProgram) && std::ranges::any_of(kCompanions, has);
}

struct Walk {
  const emulators::Configuration* configuration;
  char drive;
  std::set<std::pair<std::uint64_t, std::uint64_t>> seen;  // which directories, device and inode
  std::vector<FoundGame>* found;
};

void Look(Walk& walk, const std::string& hostDir, const std::string& dosDir, int depth) {
  dos::HostDirStamp stamp;
  if (dos::StampHostDirectory(hostDir, stamp) != dos::kOk) return;
  if (!walk.seen.insert({stamp.device, stamp.inode}).second) return;
  std::vector<dos::HostListed> names;
  if (dos::ListHostDirectory(hostDir, names) != dos::kOk) return;
  if (HoldsGame(hostDir, names)) walk.found->push_back({hostDir, walk.configuration, walk.drive, dosDir});
  if (depth == kSearchDepth) return;
  std::ranges::sort(names, {}, &dos::HostListed::name);
  for (const dos::HostListed& entry : names) {
    if (entry.name.starts_with('.') || !IsKind(hostDir, entry, dos::HostKind::Directory)) continue;
    const std::string below = dosDir.empty() ? dos::UpperAscii(entry.name) : dosDir + "\\" + dos::UpperAscii(entry.name);
    Look(walk, dos::JoinHostPath(hostDir, entry.name), below, depth + 1);
  }
}

}  // namespace

emulators::Found PlayersConfigurations() {
  const emulators::HostFolders folders = emulators::ThisHostFolders();
  return emulators::ReadConfigurations(emulators::Places(folders), dos::HostSetting("VAZIZIR_DOSBOX_CONF"), folders);
}

std::optional<std::string> FolderCalled(const std::string& hostDir, std::string_view name) {
  std::string found;
  dos::HostEntry entry;
  if (dos::FindComponent(hostDir, name, found, entry) != dos::kOk || !entry.directory) return std::nullopt;
  return dos::JoinHostPath(hostDir, found);
}

std::vector<FoundGame> FindGames(const std::vector<emulators::Configuration>& configurations) {
  std::vector<FoundGame> found;
  for (const emulators::Configuration& configuration : configurations) {
    Walk walk{&configuration, 'C', {}, &found};
    for (const emulators::Mount& mount : configuration.autoexec.mounts) {
      walk.drive = mount.drive;
      Look(walk, mount.hostPath, "", 0);
    }
  }
  return found;
}

std::string StartCommand(const std::string& hostDir) {
  const std::string dir = dos::UserText(hostDir);
  if (dos::process::WindowsCommandWords()) {
    return dir.find_first_of(" &()^%!") == std::string::npos ? "vazizir " + dir : "vazizir \"" + dir + "\"";
  }
  const bool plain = std::ranges::all_of(dir, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("/._-+~,:@").find(c) != std::string_view::npos;
  });
  if (plain && !dir.starts_with('~')) return "vazizir " + dir;
  std::string quoted = "'";
  for (const char c : dir) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return "vazizir " + quoted + "'";
}

}  // namespace launcher
