// Silent removal and replacement of the game's files: a file counts as there only when it can
// be opened for reading and writing, and every failure is swallowed.
#pragma once

#include <string>

void DeleteFileIfExists(const std::string& name);
void RenameFileIfExists(const std::string& oldName, const std::string& newName);
