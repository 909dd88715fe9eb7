// A scratch directory to work in: made fresh under the system's temporary directory and removed
// with everything in it at the end. By default it is also the current directory while it lives,
// as the program in this process finds the game's files there; a directory that another
// process is told about, or that is entered anew for each run, leaves the current one alone.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// The current directory for as long as this lives, the one before it afterwards.
class InDirectory {
 public:
  explicit InDirectory(const std::string& dir);
  ~InDirectory();
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  std::filesystem::path before_;
};

class ScratchDir {
 public:
  enum class Enter { Yes, No };

  // The label tells one user's directories from another's when they are left behind. It is made
  // in parent, or in the system's temporary directory when parent is empty.
  explicit ScratchDir(Enter enter = Enter::Yes, std::string_view label = "test", const std::filesystem::path& parent = {});
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& path() const { return path_; }
  // Names are relative to the directory, '/' between folders; the path has the host's separators.
  std::string Path(const std::string& name) const;
  void Write(const std::string& name, std::string_view bytes) const;
  std::string Read(const std::string& name) const;  // "" for a missing file
  bool Exists(const std::string& name) const;
  void MakeReadOnly(const std::string& name) const;
  void MakeDir(const std::string& name) const;
  // The file goes, read-only or not; nothing happens when it is not there.
  void Remove(const std::string& name) const;
  // The names in a folder ("" the directory itself) as the host spells them, in byte order.
  std::vector<std::string> Names(const std::string& folder = "") const;
  // Everything in it goes, read-only files and folders too.
  void Clear() const;

 private:
  std::string path_;
  std::optional<InDirectory> inside_;
};

}  // namespace support
