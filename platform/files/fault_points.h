// Where a test's faults and its watch of the host calls meet the file layer: the file operations
// and the host calls, by kind.
#pragma once

#include <cstdint>

namespace dos {

// The file operations a fault can be armed for. Replace is the step of a replace that gives the
// target its new text (the rename, or the write in place); Metadata the owner and mode it takes
// over; Sync each flush to the disk, of a file or of a directory; Backup the copy of a file into
// the backups.
enum class FileOp {
  Open, Create, Seek, Read, Write, ReadLine, WriteLine, Close, Erase, Rename, Replace, Metadata, Sync, Backup,
  FindFirst, FindNext
};

// The calls the file layer makes on the host, as a test sees them: each counted, so that a test
// can end the process at any one of them as a crash would, and noted in order where asked.
enum class HostCall : std::uint8_t {
  Look, List, Open, Close, Seek, Read, Write, Sync, SyncDirectory, Truncate, Mode, Owner, ReadLink,
  MakeDirectory, RemoveDirectory, Erase, Rename, Replace, Attributes
};

}  // namespace dos
