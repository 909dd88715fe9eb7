// What the file layer's users hold of host files without making host calls themselves: which
// file a name stands for, an open host file, the kind a listing gives a name, and the sum of a
// copy. The calls that make and use them are in host_fs.h.
#pragma once

#include <cstdint>

namespace dos {

// Which file a name stands for, and the state it was in: a file written, replaced or put back
// since then differs in one of them. Made by the opens and by StampHostFile.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t file = 0;  // the inode, or Windows' file index
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // nanoseconds since 1970
  bool operator==(const FileStamp&) const = default;
};

// The kind of a name as a directory's listing gives it, without asking the host about the name.
enum class HostKind : std::uint8_t { Unknown, Regular, Directory, Other };

// An open host file: a descriptor, or a Windows handle.
using HostFile = std::intptr_t;
constexpr HostFile kNoHostFile = -1;

// What a copy copied, by which a whole copy is told from one that is not.
struct CopySum {
  std::uint64_t size = 0;
  std::uint32_t crc = 0;  // CRC-32, as zip and PNG compute it
};

}  // namespace dos
