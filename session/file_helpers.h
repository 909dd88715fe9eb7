// Silent removal and replacement of the game's files: a file counts as there only when it can
// be opened for reading and writing, and every failure is swallowed.
#pragma once

#include <string>

namespace session {

void DeleteFileIfExists(const std::string& name);
void RenameFileIfExists(const std::string& oldName, const std::string& newName);

// Whether the directory lists the file, writable or not: how a caller learns that an erase
// did not happen.
bool FileIsListed(const std::string& name);

}  // namespace session
