// Find first / find next over a host directory, as DOS lists a directory for attribute 0x20.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "platform/files/dir_listing.h"
#include "platform/files/dos_error.h"
#include "platform/files/fault_hook.h"
#include "platform/files/dos_files.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_fs.h"

namespace dos {

namespace {

constexpr std::uint32_t DosSize(std::uint64_t size) {
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(size, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

// Whether a name is a regular file: the listing says so for most names, and the host is asked
// only about a link or a name whose kind the listing does not give.
bool SearchRec::IsRegular(const Candidate& name) const {
  if (name.kind != HostKind::Unknown) return name.kind == HostKind::Regular;
  HostEntry entry;
  return StatHost(JoinHostPath(hostDir_, name.host), entry) == kOk && entry.regular;
}

DosError SearchRec::TakeNextMatch() {
  while (!pending_.empty()) {
    Candidate next = std::move(pending_.back());
    pending_.pop_back();
    if (!IsRegular(next)) continue;
    // The other spellings of the name wait right behind it.
    while (!pending_.empty() && pending_.back().upper == next.upper) pending_.pop_back();
    name = std::move(next.upper);
    host_ = std::move(next.host);
    attr = kArchive;
    return kOk;
  }
  return kNoMoreFiles;
}

// Only regular files are ever listed, whatever attr asks for: the program searches for nothing else.
DosError FindFirst(std::string_view pattern, std::uint8_t /*attr*/, SearchRec& rec) {
  if (const DosError error = TakeFault(FileOp::FindFirst, pattern); error != kOk) return error;
  std::string hostDir;
  std::string_view mask;
  if (const DosError error = ResolveDirectory(pattern, hostDir, mask); error != kOk) return error;
  const DirListing* listing = nullptr;
  if (const DosError error = ListDirectory(hostDir, listing); error != kOk) return error;
  // The listing's order is the order of the names reported, and of the spellings of one name the
  // first that is a regular file is the one opening the name opens, so its size is the one given.
  // A name's kind is looked at only when the search comes to it: a scan that stops after 200
  // files of a directory of thousands looks at no more than it lists.
  const NameFields wanted = ToFields(mask);
  rec.hostDir_ = std::move(hostDir);
  rec.pending_.clear();
  for (auto name = listing->names.rbegin(); name != listing->names.rend(); ++name) {
    if (name->shortName && FieldsMatch(wanted, name->fields)) {
      rec.pending_.push_back({name->upper, name->host, name->kind});
    }
  }
  return rec.TakeNextMatch();
}

std::uint32_t FoundSize(const SearchRec& rec) {
  HostEntry entry;
  return StatHost(JoinHostPath(rec.hostDir_, rec.host_), entry) == kOk ? DosSize(entry.size) : 0;
}

DosError FindNext(SearchRec& rec) {
  const std::string_view next = rec.pending_.empty() ? std::string_view{} : rec.pending_.back().upper;
  if (const DosError error = TakeFault(FileOp::FindNext, next); error != kOk) return error;
  return rec.TakeNextMatch();
}

}  // namespace dos
