#include "support/scratch_dir.h"

#include <algorithm>
#include <random>
#include <system_error>

#include "support/file_bytes.h"
#include "support/host_probe.h"
#include "support/host_text.h"

namespace support {

namespace fs = std::filesystem;

namespace {

// Read-only files and folders must not keep the tree from going.
void MakeWritable(const std::string& path) {
  std::error_code ignored;
  for (const auto& entry : fs::recursive_directory_iterator(HostPath(path), ignored)) {
    // What a symbolic link in the tree points to, outside it perhaps, is left alone.
    if (entry.is_symlink(ignored)) continue;
    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
}

}  // namespace

InDirectory::InDirectory(const std::string& dir) : before_(fs::current_path()) { fs::current_path(HostPath(dir)); }

InDirectory::~InDirectory() {
  std::error_code ignored;
  fs::current_path(before_, ignored);
}

ScratchDir::ScratchDir(Enter enter, std::string_view label, const fs::path& parent) {
  // A name nobody has taken: create_directory makes it only where nothing is, as mkdtemp does,
  // and that on every host.
  std::random_device seed;
  std::mt19937_64 random(seed());
  const fs::path temp = parent.empty() ? fs::temp_directory_path() : parent;
  for (int attempt = 0;; ++attempt) {
    const fs::path candidate = temp / ("vazizir-" + std::string(label) + "-" + std::to_string(random() % 1'000'000'000));
    std::error_code error;
    if (fs::create_directory(candidate, error)) {
      path_ = HostText(candidate);
      break;
    }
    if (attempt == 100) throw std::system_error(error, "cannot make a directory in " + temp.string());
  }
  if (enter == Enter::Yes) inside_.emplace(path_);
}

ScratchDir::~ScratchDir() {
  inside_.reset();
  RemoveLinksMadeUnder(path_);
  MakeWritable(path_);
  std::error_code ignored;
  fs::remove_all(HostPath(path_), ignored);
}

std::string ScratchDir::Path(const std::string& name) const {
  return HostText((HostPath(path_) / HostPath(name)).make_preferred());
}

void ScratchDir::Write(const std::string& name, std::string_view bytes) const { WriteBytes(HostPath(Path(name)), bytes); }

std::string ScratchDir::Read(const std::string& name) const { return ReadBytes(HostPath(Path(name))).value_or(""); }

bool ScratchDir::Exists(const std::string& name) const { return fs::exists(HostPath(Path(name))); }

void ScratchDir::MakeReadOnly(const std::string& name) const {
  constexpr fs::perms kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  fs::permissions(HostPath(Path(name)), kWrite, fs::perm_options::remove);
}

void ScratchDir::MakeDir(const std::string& name) const { fs::create_directories(HostPath(Path(name))); }

void ScratchDir::Remove(const std::string& name) const {
  RemoveLinksMadeUnder(Path(name));
  std::error_code ignored;
  fs::permissions(HostPath(Path(name)), fs::perms::owner_write, fs::perm_options::add, ignored);
  fs::remove(HostPath(Path(name)), ignored);
}

std::vector<std::string> ScratchDir::Names(const std::string& folder) const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(HostPath(Path(folder)))) names.push_back(HostText(entry.path().filename()));
  std::ranges::sort(names);
  return names;
}

void ScratchDir::Clear() const {
  RemoveLinksMadeUnder(path_);
  MakeWritable(path_);
  for (const auto& entry : fs::directory_iterator(HostPath(path_))) fs::remove_all(entry.path());
}

}  // namespace support
