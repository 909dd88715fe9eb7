// The names of host directories, read once and kept: a lookup of a name in another letter case,
// and a search, cost the same in a directory of a thousand names as in one of ten.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/dos_error.h"
#include "platform/files/host_types.h"
#include "platform/files/short_names.h"

namespace dos {

struct ListedName {
  std::string host;   // as the host spells it
  std::string upper;  // in DOS upper case
  HostKind kind = HostKind::Unknown;
  bool shortName = false;
  NameFields fields{};  // for a short name only
};

// Sorted by the upper-case name, then by the host spelling: of the names that are the same in
// upper case the first is the one a lookup takes and a search reports.
struct DirListing {
  std::vector<ListedName> names;
};

// The listing of a host directory ("" is the current one), read again only when the directory's
// modification time, change time, size or link count is not what it was when it was read, or
// when it was read so soon after its last change that a later change could carry the same time.
// The pointer stays valid until the next call of any function here.
DosError ListDirectory(const std::string& hostDir, const DirListing*& listing);

// The listing kept of the directory, when it still stands for it, without reading it: nullptr
// when there is none to trust, and the caller asks the host.
const DirListing* KeptListing(const std::string& hostDir);

// The name a lookup of component takes: the one spelt exactly so, else the first that is the same
// in DOS upper case; nullptr when none is.
const ListedName* FindName(const DirListing& listing, std::string_view component);

// Every listing kept so far is dropped: the program itself has made, erased or renamed a name
// it does not name here.
void ForgetListings();

// One operation (a scan, a restore, a change) for as long as this lives: it reads each directory
// once and answers all its own lookups from that reading, however the directory's times move
// meanwhile, as another program may move them every few milliseconds; what the operation itself
// makes or erases it records there (NoteNameMade, NoteNameGone). Outside an operation a listing
// is kept only while its directory's stamp says it still stands, and so is one that an
// operation read of a directory that had settled, for the operations after it. Operations may
// nest.
class ListingScope {
 public:
  ListingScope();
  ~ListingScope();
  ListingScope(const ListingScope&) = delete;
  ListingScope& operator=(const ListingScope&) = delete;
};

// The program has made the name at the host path, or it is gone: the operation's listing of its
// directory follows; outside an operation every listing is dropped.
void NoteNameMade(const std::string& hostPath, HostKind kind);
void NoteNameGone(const std::string& hostPath);

// For tests only: the listings judged as a host whose directory times are whole seconds (macOS,
// FAT) judges them, at a moment the test gives, whatever the host's own clock and file system.
// From here on every directory's times lose their nanoseconds and nowNs is the present, until
// UseHostListingClock, which also drops the listings kept meanwhile.
void UseCoarseListingClock(std::int64_t nowNs);
void UseHostListingClock();

}  // namespace dos
