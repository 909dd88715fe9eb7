// The host's half of dos::ReplaceGuarded, one in dos_replace_posix.cpp and one in
// dos_replace_win32.cpp: the names are found and the listings forgotten before it is called.
#pragma once

#include <string>
#include <string_view>

#include "platform/files/dos_files.h"

namespace dos {

// Puts the regular file at newPath in the place of targetPath, as dos::ReplaceGuarded promises;
// newFile and target are the DOS names, for the faults the tests inject and nothing else.
[[nodiscard]] ReplaceResult ReplaceOnHost(std::string_view newFile, std::string_view target, const std::string& newPath,
                                          const std::string& targetPath, const ReplaceGuard& guard);

}  // namespace dos
