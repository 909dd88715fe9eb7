// Text files: lines in and out, read ahead in large chunks.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files/dos_faults.h"
#include "platform/files/dos_files.h"
#include "platform/files/host_fs.h"

namespace dos {

namespace {

constexpr std::size_t kReadAhead = 64 * 1024;
constexpr std::size_t kMaxLineLength = 255;
constexpr char kEndOfFile = 26;
constexpr std::string_view kLineStops{"\r\n\x1a", 3};
constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

int File::FillBuffer() {
  readBuffer_.resize(kReadAhead);
  readPos_ = 0;
  std::size_t got = 0;
  const int error = ReadHost(fd_, readBuffer_.data(), readBuffer_.size(), got);
  readBuffer_.resize(got);
  return error;
}

// next is -1 at the end of the data.
int File::Peek(int& next) {
  next = -1;
  if (readPos_ == readBuffer_.size()) {
    if (const int error = FillBuffer(); error != kOk) return error;
  }
  if (readPos_ < readBuffer_.size()) next = static_cast<unsigned char>(readBuffer_[readPos_]);
  return kOk;
}

bool File::AtEnd() {
  if (!IsOpen()) return true;
  int next = -1;
  // A file that cannot be read any further is at its end for a loop that reads it line by line.
  return Peek(next) != kOk || next < 0 || next == kEndOfFile;
}

int File::ReadLine(std::string& line) {
  if (!IsOpen()) return kInvalidHandle;
  if (const int error = TakeFault(FileOp::ReadLine, name_); error != kOk) return error;
  line.clear();
  for (;;) {
    int next = -1;
    if (const int error = Peek(next); error != kOk) return error;
    if (next < 0) return kOk;
    const std::string_view rest = std::string_view(readBuffer_).substr(readPos_);
    const std::size_t stop = rest.find_first_of(kLineStops);
    // What does not fit is skipped up to the line end.
    if (line.size() < kMaxLineLength) {
      line.append(rest.substr(0, std::min(stop, kMaxLineLength - line.size())));
    }
    if (stop == std::string_view::npos) {
      readPos_ = readBuffer_.size();
      continue;
    }
    readPos_ += stop;
    const char end = readBuffer_[readPos_];
    // Ctrl-Z stays unread, so the file ends there for every later read too.
    if (end == kEndOfFile) return kOk;
    ++readPos_;
    if (end == '\r') {
      if (const int error = Peek(next); error != kOk) return error;
      if (next == '\n') ++readPos_;
    }
    return kOk;
  }
}

int File::WriteLine(std::string_view line) {
  if (!IsOpen()) return kInvalidHandle;
  if (const int error = TakeFault(FileOp::WriteLine, name_); error != kOk) return error;
  if (const int error = DropReadAhead(); error != kOk) return error;
  std::string record(line);
  record += kLineEnd;
  return WriteHost(fd_, record.data(), record.size());
}

}  // namespace dos
