// A fresh directory under the system's temporary directory, removed with everything in it when
// the owner goes. Unlike the support library's directory it never changes the current
// directory: the program under test runs in another process, told where to work.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace e2e {

class ScratchDir {
 public:
  explicit ScratchDir(std::string_view label);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Names are relative to the directory.
  void Write(const std::string& name, std::string_view bytes) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace e2e
