// A scratch directory that a test works in: made fresh, entered, and removed with everything in
// it at the end.
#pragma once

#include <string>
#include <string_view>

namespace test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // Names are relative to the directory.
  void Write(const std::string& name, std::string_view bytes) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  void MakeReadOnly(const std::string& name) const;
  void MakeDir(const std::string& name) const;

 private:
  std::string path_;
  std::string previous_;
};

}  // namespace test
