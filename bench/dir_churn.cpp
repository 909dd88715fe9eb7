#include "bench/dir_churn.h"

#include <chrono>
#include <fstream>
#include <system_error>
#include <utility>

namespace bench {

namespace {

constexpr std::chrono::milliseconds kPeriod{10};

}  // namespace

// A name no scan lists and no lookup of the program asks for.
DirChurn::DirChurn(std::filesystem::path dir)
    : file_(std::move(dir) / "CHURN.TMP"), worker_([this] {
        while (!ending_) {
          if (on_) {
            std::ofstream(file_).put('x');
            std::error_code ignored;
            std::filesystem::remove(file_, ignored);
            ++made_;
          }
          std::this_thread::sleep_for(kPeriod);
        }
      }) {}

DirChurn::~DirChurn() {
  ending_ = true;
  worker_.join();
}

}  // namespace bench
