// The process's current directory on the host: the directory that every DOS name without a drive
// is relative to.
#pragma once

#include <string>

namespace dos {

// Its absolute host path; "" when the host cannot tell (it was removed, say), or on Windows when
// code page 437 has no character for one in its name.
[[nodiscard]] std::string CurrentHostDirectory();

// Its absolute path as the user reads it (user_text.h), whatever characters its name has; "" when
// the host cannot tell.
[[nodiscard]] std::string CurrentUserDirectory();

// The directory the user names (user_text.h), by that very name: whether it is there, and it
// made the current directory, false with the host's reason in trouble when it cannot be.
[[nodiscard]] bool UserDirectoryExists(const std::string& path);
[[nodiscard]] bool EnterUserDirectory(const std::string& path, std::string& trouble);

}  // namespace dos
