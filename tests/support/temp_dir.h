// A scratch directory that a test works in: made fresh under the system's temporary directory and
// removed with everything in it at the end. By default it is also the current directory while it
// lives; a test that runs the program in another process, told where to work, leaves the
// current directory alone.
#pragma once

#include <string>
#include <string_view>

namespace test {

class TempDir {
 public:
  enum class Enter { Yes, No };

  // The label tells one test's directories from another's when they are left behind.
  explicit TempDir(Enter enter = Enter::Yes, std::string_view label = "test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // Names are relative to the directory.
  std::string Path(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, std::string_view bytes) const;
  std::string Read(const std::string& name) const;  // "" for a missing file
  bool Exists(const std::string& name) const;
  void MakeReadOnly(const std::string& name) const;
  void MakeDir(const std::string& name) const;

 private:
  std::string path_;
  std::string previous_;  // empty when the directory was not entered
};

}  // namespace test
