// Host paths as the wide Win32 calls of the file layer and the companion take them (Windows only).
// An ordinary path stops at MAX_PATH, 260 characters, which a game folder's files pass easily: a
// backup's path is the folder's and some 45 more. A path that starts with \\?\ goes to the file
// system as it is, up to 32,767 characters, but then nothing of what Windows does to other paths
// is done: no '/' made '\', no "." or ".." taken out, no relative path put after the current
// directory, no dot or blank dropped from a name's end. So the path is first made whole by the
// rules the plain call would have applied, then given the prefix.
#pragma once

#include <string>

namespace dos {

// The path (code page 437, "" for the current directory) made whole against the current
// directory and normal: "C:\GAME\X" is "\\?\C:\GAME\X", "\\SERVER\SHARE\X" is
// "\\?\UNC\SERVER\SHARE\X". A device's name (NUL, CON) stays the device's, "\\.\NUL", and a path
// that Windows cannot make whole goes as it is, for the call to refuse.
[[nodiscard]] std::wstring HostWidePath(const std::string& path);

}  // namespace dos
