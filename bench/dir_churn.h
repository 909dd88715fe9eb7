// Another program at work in the game directory: while it is switched on, a file of its own is
// made and erased again every 10 ms, so that the directory's times never settle.
#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

namespace bench {

class DirChurn {
 public:
  explicit DirChurn(std::filesystem::path dir);
  ~DirChurn();
  DirChurn(const DirChurn&) = delete;
  DirChurn& operator=(const DirChurn&) = delete;

  void Switch(bool on) { on_ = on; }
  // How many files it has made so far: a benchmark can tell that the directory did change.
  [[nodiscard]] long Made() const { return made_; }

 private:
  std::filesystem::path file_;
  std::atomic<bool> on_{false};
  std::atomic<bool> ending_{false};
  std::atomic<long> made_{0};
  std::thread worker_;  // libc++ 16 has no std::jthread
};

}  // namespace bench
