// What the tests need to look at or make on the host itself, POSIX or Windows: the file layer's
// tests, and those of the program meeting a name that is no file.
#pragma once

#include <string>

namespace support {

// A mark of the files the process has open on the host: the same again once every file opened
// since is closed.
[[nodiscard]] int OpenFilesMark();

// A file that a DOS search for attribute 0x20 does not list: a FIFO on POSIX, a hidden file on
// Windows.
void MakeUnlistedFile(const std::string& path);

// A FIFO under the path, on a host that has them (POSIX); false, and nothing made, on one that
// has not. An open for reading would wait on it for ever.
[[nodiscard]] bool MakeFifo(const std::string& path);
// Whether a FIFO is there (never on a host without them).
[[nodiscard]] bool IsFifo(const std::string& path);

// A symbolic link at the path that leads to to (relative to the path's folder, or absolute),
// where the host lets this user make one and shows it as a link: on POSIX, on Windows in
// Developer Mode, and under Wine one to a folder; false, and nothing made, where not.
[[nodiscard]] bool MakeSymbolicLink(const std::string& to, const std::string& path);
// The links MakeSymbolicLink made at or under the path go, each as the link itself, before a
// scratch directory removes what it holds: std::filesystem does that on POSIX, but on Windows it
// goes through a link to a folder as through the folder.
void RemoveLinksMadeUnder(const std::string& path);

// A second name for the file at to, on a host whose replace keeps a file's other names by
// writing it over in place (POSIX); false, and nothing made, on one that does not.
[[nodiscard]] bool MakeHardLink(const std::string& to, const std::string& path);

// A FIFO and a symbolic link to a device under the two paths, on a host that has them (POSIX);
// false, and nothing made, on one that has not.
[[nodiscard]] bool MakeOddKinds(const std::string& fifo, const std::string& device);
// Whether they are still there as they were made (always on a host without them).
[[nodiscard]] bool OddKindsStay(const std::string& fifo, const std::string& device);
// A hang ends the test program within seconds where the host can say so (POSIX alarm); 0 ends
// the wait.
void EndHangsAfter(unsigned seconds);

// Whether the host finds a name in any letter case, so that two spellings cannot be two files.
[[nodiscard]] bool HostFindsAnyCase();

// A drive letter that names no directory, its variable unset: on Windows one the host does not
// have.
[[nodiscard]] char AbsentDrive();

}  // namespace support
