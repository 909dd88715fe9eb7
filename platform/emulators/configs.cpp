/*
 * Finds the DOS emulators' configuration files on the host and reads the drive mounts out of each.
 * A fixed table pairs emulators with folders and file-name patterns; Places turns the rows this
 * host can have into paths, and ReadConfigurations lists those folders and passes each matching
 * file to ReadOne. Every file tried ends up in one of the two lists of the result, read or unread.
 */
#include "platform/emulators/configs.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "platform/files/host_fs.h"

namespace emulators {

namespace {

enum class Base { kHome, kConfig, kLocalAppData };

struct PlaceRow {
  Emulator emulator;
  Base base;
  std::string_view folder;  // below the base, '/' between folders
  std::string_view prefix;
  std::string_view suffix;
};

// The row order is the order Places returns and so the order files are read in. No row tests the
// platform: a host leaves the bases it lacks empty, so with only localAppData set three rows
// remain.
constexpr PlaceRow kPlaces[] = {
    {Emulator::kDosbox, Base::kHome, ".dosbox", "dosbox-0.74", ".conf"},
    {Emulator::kDosbox, Base::kHome, "Library/Preferences", "DOSBox 0.74", " Preferences"},
    {Emulator::kDosbox, Base::kLocalAppData, "DOSBox", "dosbox-0.74", ".conf"},
    {Emulator::kDosboxStaging, Base::kConfig, "dosbox", "dosbox-staging", ".conf"},
    {Emulator::kDosboxStaging, Base::kHome, "Library/Preferences/DOSBox", "dosbox-staging", ".conf"},
    {Emulator::kDosboxStaging, Base::kLocalAppData, "DOSBox", "dosbox-staging", ".conf"},
    {Emulator::kDosboxX, Base::kConfig, "dosbox-x", "dosbox-x", ".conf"},
    {Emulator::kDosboxX, Base::kHome, "Library/Preferences", "DOSBox-X", " Preferences"},
    {Emulator::kDosboxX, Base::kLocalAppData, "DOSBox-X", "dosbox-x", ".conf"},
};

[[nodiscard]] const std::string& BaseFolder(const HostFolders& folders, Base base) {
  switch (base) {
    case Base::kHome:
      return folders.home;
    case Base::kConfig:
      return folders.config;
    case Base::kLocalAppData:
      return folders.localAppData;
  }
  return folders.home;
}

// Puts no separator between the two parts, so the caller must end folder with one.
[[nodiscard]] std::string Joined(const std::string& folder, std::string_view below) {
  std::string path = folder;
  for (const char c : below) path += c == '/' ? dos::HostSeparator() : c;
  return path;
}

void ReadOne(Emulator emulator, const std::string& path, const HostFolders& folders, Found& found) {
  std::string text;
  const dos::DosError error = dos::ReadWholeHostFile(path, dos::HostOpen::kRead, text);
  if (error != dos::kOk) {
    found.unread.push_back({path, error});
    return;
  }
  // A backslash separator is what marks the host as Windows. Relative mounts are taken from the
  // folder of this very file.
  const PathRules rules{dos::HostSeparator() == '\\', folders.home, dos::HostDirOf(path)};
  found.configurations.push_back({emulator, path, ReadAutoexec(text, rules)});
}

}  // namespace

std::vector<Place> Places(const HostFolders& folders) {
  std::vector<Place> places;
  for (const PlaceRow& row : kPlaces) {
    const std::string& base = BaseFolder(folders, row.base);
    // An empty base would otherwise give a path from the root of the file system, such as
    // "/.dosbox".
    if (!base.empty()) places.push_back({row.emulator, Joined(base + dos::HostSeparator(), row.folder), row.prefix, row.suffix});
  }
  return places;
}

Found ReadConfigurations(const std::vector<Place>& places, const std::optional<std::string>& named,
                         const HostFolders& folders) {
  Found found;
  if (named) ReadOne(Emulator::kNamed, *named, folders, found);
  for (const Place& place : places) {
    std::vector<dos::HostListed> listed;
    // Any listing error, not just a missing folder, skips the place without an entry in unread.
    if (dos::ListHostDirectory(place.folder, listed) != dos::kOk) continue;
    std::vector<std::string> names;
    for (const dos::HostListed& entry : listed) {
      const std::string_view name = entry.name;
      // The length test keeps prefix and suffix from overlapping: "dosbox-0.74-3.conf" has 18
      // characters, the pattern needs 11 + 5 = 16, and "-3" is left between them.
      if (name.size() >= place.prefix.size() + place.suffix.size() && name.starts_with(place.prefix) &&
          name.ends_with(place.suffix)) {
        names.push_back(entry.name);
      }
    }
    // Makes the result independent of the order of the listing; "dosbox-0.74-3.conf" comes before
    // "dosbox-0.74.conf", as '-' sorts below '.'.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) ReadOne(place.emulator, place.folder + dos::HostSeparator() + name, folders, found);
  }
  return found;
}

std::string UnreadLine(const Unread& unread) {
  return "the configuration " + unread.path + " cannot be read (" + std::string(dos::DosErrorText(unread.error)) +
         "); passed over";
}

}  // namespace emulators
