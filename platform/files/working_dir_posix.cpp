#include "platform/files/working_dir.h"

#include <filesystem>
#include <system_error>

#include "platform/files/host_fs.h"

namespace dos {

std::string CurrentHostDirectory() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::current_path(error);
  return error ? std::string() : path.string();
}

// The user's names are the host's bytes.
std::string CurrentUserDirectory() { return CurrentHostDirectory(); }

bool UserDirectoryExists(const std::string& path) { return HostDirectoryExists(path); }

bool EnterUserDirectory(const std::string& path, std::string& trouble) {
  std::error_code error;
  std::filesystem::current_path(path, error);
  if (error) trouble = error.message();
  return !error;
}

}  // namespace dos
