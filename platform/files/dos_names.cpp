/*
 * Turns a DOS name into a host path, one component at a time. ResolveDirectory picks the starting
 * directory from the drive or a leading separator and walks the directories; FindComponent matches
 * each component to a host name, and MapExisting does the same for the last one. A missing
 * directory comes back as kPathNotFound and a missing last component as kFileNotFound, and the
 * functions further down depend on that difference. They add the rules on wildcards, file kinds
 * and links that an open, a create or a replace needs.
 */
#include "platform/files/dos_names.h"

#include "platform/files/dir_listing.h"
#include "platform/files/dos_error.h"
#include "platform/files/dos_files.h"
#include "platform/files/host_fs.h"

namespace dos {

namespace {

constexpr char kDriveVariablePrefix[] = "VAZIZIR_DRIVE_";

constexpr bool IsDosSeparator(char c) { return c == '\\' || c == '/'; }
constexpr bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr char UpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The host directory a drive letter stands for, read now so that a test or a launcher can move
// it; without the variable, the host's own drive of that letter where the host has drives.
DosError DriveRoot(char letter, std::string& root) {
  root = HostSetting(DriveVariable(letter)).value_or(HostDriveRoot(letter));
  // An empty root must fail here: JoinHostPath takes an empty directory for the current one, so
  // names on an unknown drive would land there.
  return !root.empty() && HostDirectoryExists(root) ? kOk : kPathNotFound;
}

void NoteStop(LookupStop* stop, LookupStop::At at, std::string_view part, const std::string& hostPath = {}) {
  if (stop == nullptr) return;
  stop->at = at;
  stop->part = part;
  stop->hostPath = hostPath;
}

}  // namespace

// A listing kept of the directory answers without a question to the host about the name: its
// kind is enough for every lookup, and the few callers that need the mode complete the entry.
DosError FindComponent(const std::string& hostDir, std::string_view component, std::string& found, HostEntry& entry) {
  // Set before any lookup, so that a miss still leaves a name from which MapExisting can build the
  // path of a file yet to be made.
  found = component;
  if (const DirListing* kept = KeptListing(hostDir)) {
    const ListedName* name = FindName(*kept, component);
    if (name == nullptr) return kFileNotFound;
    found = name->host;
    // Any other kind does not settle what the name is, so the host is asked after all.
    if (name->kind != HostKind::Regular && name->kind != HostKind::Directory) {
      return StatHost(JoinHostPath(hostDir, found), entry);
    }
    // With complete false, readOnly and size are only placeholders; a caller must not decide on
    // them before the entry is completed.
    entry = {.directory = name->kind == HostKind::Directory, .regular = name->kind == HostKind::Regular,
             .readOnly = false, .size = 0, .complete = false};
    return kOk;
  }
  // The spelling given is tried first, as a hit saves listing the directory. Any failure, not just
  // a missing name, goes on to the listing.
  if (const std::string exact = JoinHostPath(hostDir, component); StatHost(exact, entry) == kOk) {
    found = HostSpelling(exact, component);
    return kOk;
  }
  const DirListing* listing = nullptr;
  if (const DosError error = ListDirectory(hostDir, listing); error != kOk) return error;
  const ListedName* name = FindName(*listing, component);
  if (name == nullptr) return kFileNotFound;
  found = name->host;
  return StatHost(JoinHostPath(hostDir, found), entry);
}

std::string DriveVariable(char letter) { return kDriveVariablePrefix + std::string(1, UpperChar(letter)); }

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperChar(c);
  return upper;
}

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool HasWildcard(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

// "C:X" is not relative, as its drive leads to a root; "1:X" is, since 1 is no drive letter, and
// so is the empty name.
bool IsRelativeName(std::string_view dosName) {
  const bool drive = dosName.size() >= 2 && dosName[1] == ':' && IsAsciiLetter(dosName[0]);
  return !drive && (dosName.empty() || !IsDosSeparator(dosName.front()));
}

std::string JoinHostPath(const std::string& hostDir, std::string_view name) {
  // A separator after an empty directory would turn a name in the current directory into one at
  // the root.
  if (hostDir.empty()) return std::string(name);
  if (IsHostSeparator(hostDir.back())) return hostDir + std::string(name);
  return hostDir + HostSeparator() + std::string(name);
}

// last is a view into dosName, so the characters behind dosName must outlive it; it is set only on
// success. For "C:\GAMES\\A.DAT" the drive gives the root, GAMES is looked up there, the empty
// component is skipped and last is "A.DAT".
DosError ResolveDirectory(std::string_view dosName, std::string& hostDir, std::string_view& last, LookupStop* stop) {
  std::string_view rest = dosName;
  hostDir.clear();
  NoteStop(stop, LookupStop::At::Nowhere, {});
  if (rest.size() >= 2 && rest[1] == ':' && IsAsciiLetter(rest[0])) {
    // A drive has no current directory of its own here, so "C:X" is "C:\X".
    if (const DosError error = DriveRoot(rest[0], hostDir); error != kOk) {
      NoteStop(stop, LookupStop::At::Drive, rest.substr(0, 1));
      return error;
    }
    rest.remove_prefix(2);
    if (!rest.empty() && IsDosSeparator(rest.front())) rest.remove_prefix(1);
  } else if (!rest.empty() && IsDosSeparator(rest.front())) {
    hostDir = std::string(1, HostSeparator());
    rest.remove_prefix(1);
  }
  for (std::size_t end = rest.find_first_of("\\/"); end != std::string_view::npos;
       end = rest.find_first_of("\\/")) {
    const std::string_view component = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    // A doubled separator, as a prefix with a trailing backslash plus one more makes, is harmless.
    if (component.empty()) continue;
    std::string found;
    HostEntry entry;
    const DosError error = FindComponent(hostDir, component, found, entry);
    if (error != kOk) NoteStop(stop, LookupStop::At::Directory, component);
    // A missing directory must not pass as kFileNotFound, which MapName would turn into success.
    if (error == kFileNotFound || error == kPathNotFound) return kPathNotFound;
    if (error != kOk) return error;
    hostDir = JoinHostPath(hostDir, found);
    // FindComponent also finds plain files, and a file cannot be walked through.
    if (!HostDirectoryExists(hostDir)) {
      NoteStop(stop, LookupStop::At::Directory, component, hostDir);
      return kPathNotFound;
    }
  }
  last = rest;
  return kOk;
}

DosError MapExisting(std::string_view dosName, std::string& hostPath, HostEntry& entry, LookupStop* stop) {
  std::string hostDir;
  std::string_view last;
  if (const DosError error = ResolveDirectory(dosName, hostDir, last, stop); error != kOk) return error;
  std::string found(last);
  DosError error = kFileNotFound;
  // A name that ends in a separator, such as "C:\GAMES\", has no last component: it gives
  // kFileNotFound, with entry untouched and hostPath the directory itself.
  if (!last.empty()) error = FindComponent(hostDir, last, found, entry);
  hostPath = JoinHostPath(hostDir, found);
  return error;
}

DosError FindExisting(std::string_view dosName, std::string& hostPath, HostEntry& entry) {
  if (HasWildcard(dosName)) {
    // Mapped even though the answer is already no, so that a missing directory is still reported
    // as kPathNotFound.
    if (const DosError error = MapName(dosName, hostPath); error != kOk) return error;
    return kFileNotFound;
  }
  return MapExisting(dosName, hostPath, entry);
}

DosError FindRegular(std::string_view dosName, std::string& hostPath, HostEntry& entry) {
  if (const DosError error = FindExisting(dosName, hostPath, entry); error != kOk) return error;
  if (entry.directory) return kAccessDenied;
  return entry.regular ? kOk : kFileNotFound;
}

DosError FindPlace(std::string_view dosName, std::string& hostPath, bool& taken, HostEntry& entry) {
  if (const DosError error = MapName(dosName, hostPath); error != kOk) return error;
  if (HasWildcard(dosName)) return kPathNotFound;
  // Asked of the host anew, because MapName drops the entry it found. Nothing there is success
  // with taken false; entry counts only when taken is true.
  const DosError error = StatHost(hostPath, entry);
  taken = error == kOk;
  return error == kFileNotFound ? kOk : error;
}

DosError FindNewPlace(std::string_view dosName, std::string& hostPath) {
  bool taken = false;
  HostEntry entry;
  if (const DosError error = FindPlace(dosName, hostPath, taken, entry); error != kOk) return error;
  // taken comes first, as entry describes nothing when the place is free.
  return taken && (!entry.regular || entry.readOnly) ? kAccessDenied : kOk;
}

DosError FindOwnPlace(std::string_view dosName, std::string& hostPath) {
  if (const DosError error = MapName(dosName, hostPath); error != kOk) return error;
  if (HasWildcard(dosName)) return kPathNotFound;
  HostEntry entry;
  const DosError error = LookHostEntry(hostPath, entry);
  if (error == kFileNotFound) return kOk;
  if (error != kOk) return error;
  // A link passes whatever it leads to; the kind and the read-only state count only for what is no
  // link.
  return !entry.link && (!entry.regular || entry.readOnly) ? kAccessDenied : kOk;
}

DosError MapName(std::string_view dosName, std::string& hostPath) {
  HostEntry entry;
  const DosError error = MapExisting(dosName, hostPath, entry);
  // kFileNotFound can only mean the last component here, so hostPath is already filled in; every
  // other error is passed on.
  return error == kFileNotFound ? kOk : error;
}

}  // namespace dos
