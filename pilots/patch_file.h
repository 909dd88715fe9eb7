// The pilot cheats' one way of changing a file: a few bytes written in place, the outcome shown
// in a box.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files/dos_error.h"

namespace pilots {

// Writes the first count bytes of data at position of the existing file, backed up first with
// what the backups' record says of the change; shows message on success, the disk error box
// naming the file (or its backup) on failure.
bool PatchFile(const std::string& fileName, std::int64_t position, int count, const std::string& data,
               const std::string& message, const std::string& what);

// The pilot file backed up before its first change in this run, the change (what) told in the
// backups' record. When the backup cannot be made the disk error box names it, and the result is
// false: the change must not go ahead.
[[nodiscard]] bool BackedUpPilotFile(const std::string& fileName, const std::string& what);

// " Disk I/O Error processing " and the file name, kept inside the screen; a line below it when
// the error says that another program holds the file.
void ShowDiskError(const std::string& fileName, dos::DosError error = dos::kOk);

}  // namespace pilots
