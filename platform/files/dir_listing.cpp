#include "platform/files/dir_listing.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/files/dos_error.h"
#include "platform/files/dos_names.h"
#include "platform/files/files_state.h"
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

DirListing* OperationListingOf(const std::string& hostDir) {
  for (OperationListing& kept : fileLayer.operation.listings) {
    if (kept.hostDir == hostDir) return kept.listing.get();
  }
  return nullptr;
}

DosError StampDirectory(const std::string& hostDir, HostDirStamp& stamp) {
  const DosError error = StampHostDirectory(hostDir, stamp);
  if (error == kOk && fileLayer.coarseNow) {
    stamp.modified -= stamp.modified % kSecondNs;
    stamp.changed -= stamp.changed % kSecondNs;
  }
  return error;
}

bool SettledWhenRead(const HostDirStamp& stamp) {
  const bool coarse = stamp.modified % kSecondNs == 0;
  const std::int64_t now = fileLayer.coarseNow ? *fileLayer.coarseNow : HostNowNs();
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

StampedListing* KeptFor(const HostDirStamp& stamp) {
  std::vector<StampedListing>& kept = fileLayer.kept;
  const auto same = std::ranges::find_if(kept, [&](const StampedListing& k) { return k.stamp == stamp; });
  return same == kept.end() ? nullptr : &*same;
}

}  // namespace

const DirListing* KeptListing(const std::string& hostDir) {
  if (const DirListing* operation = OperationListingOf(hostDir)) return operation;
  // With nothing kept there is nothing to ask the host about either.
  if (fileLayer.kept.empty()) return nullptr;
  HostDirStamp stamp;
  if (StampDirectory(hostDir, stamp) != kOk) return nullptr;
  const StampedListing* kept = KeptFor(stamp);
  return kept == nullptr ? nullptr : kept->listing.get();
}

DosError ListDirectory(const std::string& hostDir, const DirListing*& listing) {
  if (const DirListing* operation = OperationListingOf(hostDir)) {
    listing = operation;
    return kOk;
  }
  Operation& operation = fileLayer.operation;
  HostDirStamp stamp;
  if (const DosError error = StampDirectory(hostDir, stamp); error != kOk) return error;
  if (const StampedListing* same = KeptFor(stamp)) {
    listing = same->listing.get();
    if (operation.depth > 0) operation.listings.push_back({hostDir, same->listing});
    return kOk;
  }
  std::vector<StampedListing>& kept = fileLayer.kept;
  std::vector<HostListed> hostNames;
  if (const DosError error = ListHostDirectory(hostDir, hostNames); error != kOk) return error;
  // Another state of the same directory is stale now.
  std::erase_if(kept, [&](const StampedListing& k) {
    return k.stamp.device == stamp.device && k.stamp.inode == stamp.inode;
  });
  if (kept.size() >= kMaxListings) kept.erase(kept.begin());
  const SharedListing read = std::make_shared<DirListing>(MakeListing(std::move(hostNames)));
  listing = read.get();
  const bool settled = SettledWhenRead(stamp);
  if (settled) kept.push_back({stamp, read});
  // Within an operation, the reading is the operation's, settled or not.
  if (operation.depth > 0) {
    operation.listings.push_back({hostDir, read});
  } else if (!settled) {
    // A listing that cannot be trusted later is still the answer to this call.
    fileLayer.unsettled = read;
  }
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
  fileLayer.kept.clear();
  fileLayer.operation.listings.clear();
}

ListingScope::ListingScope() { ++fileLayer.operation.depth; }

// What an operation read goes with it: the next one reads again, or trusts a listing whose stamp
// says it still stands.
ListingScope::~ListingScope() {
  Operation& operation = fileLayer.operation;
  if (--operation.depth == 0) operation.listings.clear();
}

void NoteNameMade(const std::string& hostPath, HostKind kind) {
  const auto [dir, name] = DirAndName(hostPath);
  // The stamps of the listings kept outside the operation no longer stand for the directory.
  fileLayer.kept.clear();
  DirListing* listing = fileLayer.operation.depth > 0 ? OperationListingOf(dir) : nullptr;
  if (fileLayer.operation.depth == 0) ForgetListings();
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
  fileLayer.kept.clear();
  DirListing* listing = fileLayer.operation.depth > 0 ? OperationListingOf(dir) : nullptr;
  if (fileLayer.operation.depth == 0) ForgetListings();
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

void UseCoarseListingClock(std::int64_t nowNs) { fileLayer.coarseNow = nowNs; }

// What was kept by the test's clock may pass for settled when the host's would not say so.
void UseHostListingClock() {
  fileLayer.coarseNow.reset();
  ForgetListings();
}

}  // namespace dos
