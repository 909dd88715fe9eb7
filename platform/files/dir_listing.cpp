#include "platform/files/dir_listing.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

#include "platform/files/dos_error.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_fs.h"

namespace dos {

namespace {

// A directory's times are those of the kernel's coarse clock, a few milliseconds a tick; on a
// DOS file system (FAT, whose times lack the nanoseconds) two seconds a tick. A listing read
// within one tick of the directory's last change may miss a change made in the same tick, so it
// serves only the call that read it.
constexpr std::int64_t kFineTickNs = 50'000'000;
constexpr std::int64_t kCoarseTickNs = 2'000'000'000;
constexpr std::int64_t kSecondNs = 1'000'000'000;
// Enough for the game directory, its drives and the folders of a developer's tree.
constexpr std::size_t kMaxListings = 16;

struct Kept {
  HostDirStamp stamp;
  DirListing listing;
};

std::vector<Kept>& KeptListings() {
  static std::vector<Kept> kept;
  return kept;
}

// The listings of the operation that runs, by the host path of their directory; a deque, so that
// a listing handed out stays where it is while others are added.
struct OperationListing {
  std::string hostDir;
  DirListing listing;
};
struct Operation {
  int depth = 0;
  std::deque<OperationListing> listings;
};

Operation& CurrentOperation() {
  static Operation operation;
  return operation;
}

DirListing* OperationListingOf(const std::string& hostDir) {
  for (OperationListing& kept : CurrentOperation().listings) {
    if (kept.hostDir == hostDir) return &kept.listing;
  }
  return nullptr;
}

// The present of a test's clock of whole seconds, while a test has one.
std::optional<std::int64_t>& CoarseNow() {
  static std::optional<std::int64_t> now;
  return now;
}

int StampDirectory(const std::string& hostDir, HostDirStamp& stamp) {
  const int error = StampHostDirectory(hostDir, stamp);
  if (error == kOk && CoarseNow()) {
    stamp.modified -= stamp.modified % kSecondNs;
    stamp.changed -= stamp.changed % kSecondNs;
  }
  return error;
}

bool SettledWhenRead(const HostDirStamp& stamp) {
  const bool coarse = stamp.modified % kSecondNs == 0;
  const std::int64_t now = CoarseNow() ? *CoarseNow() : HostNowNs();
  return now - std::max(stamp.modified, stamp.changed) > (coarse ? kCoarseTickNs : kFineTickNs);
}

ListedName Listed(HostListed host) {
  ListedName name;
  name.upper = UpperAscii(host.name);
  name.kind = host.kind;
  name.shortName = IsShortName(host.name);
  if (name.shortName) name.fields = ToFields(name.upper);
  name.host = std::move(host.name);
  return name;
}

constexpr bool Before(const ListedName& a, const ListedName& b) {
  return a.upper != b.upper ? a.upper < b.upper : a.host < b.host;
}

DirListing MakeListing(std::vector<HostListed> hostNames) {
  DirListing listing;
  listing.names.reserve(hostNames.size());
  for (HostListed& host : hostNames) listing.names.push_back(Listed(std::move(host)));
  std::ranges::sort(listing.names, Before);
  return listing;
}

// The last component of a host path, and the directory before it.
std::pair<std::string, std::string> DirAndName(const std::string& hostPath) {
  const std::string dir = HostDirOf(hostPath);
  std::size_t start = dir.size();
  while (start < hostPath.size() && IsHostSeparator(hostPath[start])) ++start;
  return {dir, hostPath.substr(start)};
}

// Where the names that are the same as upper in DOS upper case begin, or would.
std::ptrdiff_t FirstOfUpper(const DirListing& listing, std::string_view upper) {
  const auto at = std::ranges::lower_bound(listing.names, upper, {}, [](const ListedName& n) -> std::string_view {
    return n.upper;
  });
  return at - listing.names.begin();
}

Kept* KeptFor(const HostDirStamp& stamp) {
  std::vector<Kept>& kept = KeptListings();
  const auto same = std::ranges::find_if(kept, [&](const Kept& k) { return k.stamp == stamp; });
  return same == kept.end() ? nullptr : &*same;
}

}  // namespace

const DirListing* KeptListing(const std::string& hostDir) {
  if (const DirListing* operation = OperationListingOf(hostDir)) return operation;
  // With nothing kept there is nothing to ask the host about either.
  if (KeptListings().empty()) return nullptr;
  HostDirStamp stamp;
  if (StampDirectory(hostDir, stamp) != kOk) return nullptr;
  const Kept* kept = KeptFor(stamp);
  return kept == nullptr ? nullptr : &kept->listing;
}

int ListDirectory(const std::string& hostDir, const DirListing*& listing) {
  if (const DirListing* operation = OperationListingOf(hostDir)) {
    listing = operation;
    return kOk;
  }
  Operation& operation = CurrentOperation();
  HostDirStamp stamp;
  if (const int error = StampDirectory(hostDir, stamp); error != kOk) return error;
  if (const Kept* same = KeptFor(stamp)) {
    listing = &same->listing;
    if (operation.depth > 0) {
      operation.listings.push_back({hostDir, same->listing});
      listing = &operation.listings.back().listing;
    }
    return kOk;
  }
  std::vector<Kept>& kept = KeptListings();
  std::vector<HostListed> hostNames;
  if (const int error = ListHostDirectory(hostDir, hostNames); error != kOk) return error;
  // Another state of the same directory is stale now.
  std::erase_if(kept, [&](const Kept& k) { return k.stamp.device == stamp.device && k.stamp.inode == stamp.inode; });
  if (kept.size() >= kMaxListings) kept.erase(kept.begin());
  // Within an operation, the reading is the operation's, settled or not.
  if (operation.depth > 0) {
    operation.listings.push_back({hostDir, MakeListing(std::move(hostNames))});
    listing = &operation.listings.back().listing;
    return kOk;
  }
  // A listing that cannot be trusted later is still the answer to this call.
  static DirListing unsettled;
  if (!SettledWhenRead(stamp)) {
    unsettled = MakeListing(std::move(hostNames));
    listing = &unsettled;
    return kOk;
  }
  kept.push_back({stamp, MakeListing(std::move(hostNames))});
  listing = &kept.back().listing;
  return kOk;
}

const ListedName* FindName(const DirListing& listing, std::string_view component) {
  const std::string upper = UpperAscii(component);
  auto at = listing.names.begin() + FirstOfUpper(listing, upper);
  const ListedName* first = at != listing.names.end() && at->upper == upper ? &*at : nullptr;
  for (; at != listing.names.end() && at->upper == upper; ++at) {
    if (at->host == component) return &*at;
  }
  return first;
}

void ForgetListings() {
  KeptListings().clear();
  CurrentOperation().listings.clear();
}

ListingScope::ListingScope() { ++CurrentOperation().depth; }

// What an operation read goes with it: the next one reads again, or trusts a listing whose stamp
// says it still stands.
ListingScope::~ListingScope() {
  Operation& operation = CurrentOperation();
  if (--operation.depth == 0) operation.listings.clear();
}

void NoteNameMade(const std::string& hostPath, HostKind kind) {
  const auto [dir, name] = DirAndName(hostPath);
  DirListing* listing = CurrentOperation().depth > 0 ? OperationListingOf(dir) : nullptr;
  // The stamps of the listings kept outside the operation no longer stand for the directory.
  KeptListings().clear();
  if (CurrentOperation().depth == 0) ForgetListings();
  if (listing == nullptr) return;
  ListedName made = Listed({name, kind});
  // A name that was there keeps its kind: a replace through a link leaves the link.
  const auto at = std::ranges::lower_bound(listing->names, made, Before);
  if (at != listing->names.end() && at->host == made.host) return;
  listing->names.insert(at, std::move(made));
}

void NoteNameGone(const std::string& hostPath) {
  const auto split = DirAndName(hostPath);
  const std::string& dir = split.first;
  const std::string& name = split.second;
  DirListing* listing = CurrentOperation().depth > 0 ? OperationListingOf(dir) : nullptr;
  KeptListings().clear();
  if (CurrentOperation().depth == 0) ForgetListings();
  if (listing == nullptr) return;
  // Found as a lookup finds it, so that a restore of thousands of files in a directory of
  // thousands of names does not compare every name at each step.
  const std::string upper = UpperAscii(name);
  auto at = listing->names.begin() + FirstOfUpper(*listing, upper);
  for (; at != listing->names.end() && at->upper == upper; ++at) {
    if (at->host == name) {
      listing->names.erase(at);
      return;
    }
  }
}

void UseCoarseListingClock(std::int64_t nowNs) { CoarseNow() = nowNs; }

// What was kept by the test's clock may pass for settled when the host's would not say so.
void UseHostListingClock() {
  CoarseNow().reset();
  ForgetListings();
}

}  // namespace dos
