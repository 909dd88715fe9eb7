// Text files: lines in and out, read ahead in large chunks.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/byte_words.h"
#include "platform/files/fault_hook.h"
#include "platform/files/dos_files.h"
#include "platform/files/host_fs.h"

namespace dos {

namespace {

constexpr std::size_t kReadAhead = 64 * 1024;
constexpr std::size_t kWriteBuffer = 64 * 1024;
constexpr char kEndOfFile = 26;
constexpr std::string_view kLineEnd = "\r\n";

constexpr bool IsLineStop(char c) { return c == '\n' || c == '\r' || c == kEndOfFile; }

// Where the line in text ends: a CR, an LF or Ctrl-Z. Lines are read by the thousand, and most
// are short, too short for memchr's start to pay and three of them: a word at a time, where the
// bytes below 27 are the only candidates.
std::size_t LineStop(std::string_view text) {
  std::size_t i = 0;
  for (; i + kWordBytes <= text.size(); i += kWordBytes) {
    for (std::uint64_t marks = MarkBytesBelow(LoadWord(text.data() + i), kEndOfFile + 1); marks != 0;
         marks = DropFirstMark(marks)) {
      if (const std::size_t at = i + FirstMarked(marks); IsLineStop(text[at])) return at;
    }
  }
  for (; i < text.size(); ++i) {
    if (IsLineStop(text[i])) return i;
  }
  return std::string_view::npos;
}

}  // namespace

DosError File::FillBuffer() {
  if (readError_ != kOk) return readError_;
  if (const DosError error = Flush(); error != kOk) return error;
  if (!readBuffer_) readBuffer_ = std::make_unique_for_overwrite<char[]>(kReadAhead);
  readPos_ = 0;
  std::size_t got = 0;
  readError_ = ReadHost(file_, readBuffer_.get(), kReadAhead, got);
  readSize_ = got;
  return got > 0 ? kOk : readError_;
}

bool File::AtEnd() {
  if (!IsOpen()) return true;
  int next = -1;
  // A read that fails is not the end: the loop reads on, and its ReadLine reports the failure.
  if (Peek(next) != kOk) return false;
  return next < 0 || next == kEndOfFile;
}

DosError File::ReadLine(std::string& line) { return ReadTextInto(line, kMaxLineLength); }

DosError File::ReadWholeLine(std::string& line) { return ReadTextInto(line, std::string::npos); }

DosError File::ReadLineView(std::string_view& line, std::string& spill) { return ReadText(line, spill, kMaxLineLength); }

DosError File::ReadTextInto(std::string& line, std::size_t limit) {
  std::string_view view;
  const DosError error = ReadText(view, line, limit);
  if (error == kOk && view.data() != line.data()) line.assign(view);
  return error;
}

DosError File::ReadText(std::string_view& line, std::string& spill, std::size_t limit) {
  if (!IsOpen()) return kInvalidHandle;
  if (const DosError error = TakeFault(FileOp::ReadLine, name_); error != kOk) return error;
  // Nearly every line lies whole in the read-ahead, its end with it: a CR last there leaves open
  // whether an LF follows, which only the next read can tell.
  if (readPos_ < readSize_) {
    const std::string_view rest(readBuffer_.get() + readPos_, readSize_ - readPos_);
    const std::size_t stop = LineStop(rest);
    if (stop != std::string_view::npos && (rest[stop] != '\r' || stop + 1 < rest.size())) {
      line = rest.substr(0, std::min(stop, limit));
      readPos_ += stop;
      // Ctrl-Z stays unread, so the file ends there for every later read too.
      if (rest[stop] != kEndOfFile) ++readPos_;
      if (rest[stop] == '\r' && rest[stop + 1] == '\n') ++readPos_;
      return kOk;
    }
  }
  spill.clear();
  line = spill;
  for (;;) {
    int next = -1;
    if (const DosError error = Peek(next); error != kOk) return error;
    if (next < 0) return kOk;
    const std::string_view rest = std::string_view(readBuffer_.get(), readSize_).substr(readPos_);
    const std::size_t stop = LineStop(rest);
    // What does not fit is skipped up to the line end.
    if (spill.size() < limit) spill.append(rest.substr(0, std::min(stop, limit - spill.size())));
    line = spill;
    if (stop == std::string_view::npos) {
      readPos_ = readSize_;
      continue;
    }
    readPos_ += stop;
    const char end = readBuffer_[readPos_];
    if (end == kEndOfFile) return kOk;
    ++readPos_;
    if (end == '\r') {
      if (const DosError error = Peek(next); error != kOk) return error;
      if (next == '\n') ++readPos_;
    }
    return kOk;
  }
}

DosError File::ReadRest(std::string& rest) {
  if (!IsOpen()) return kInvalidHandle;
  if (const DosError error = TakeFault(FileOp::Read, name_); error != kOk) return error;
  if (const DosError error = Flush(); error != kOk) return error;
  rest.clear();
  if (readPos_ < readSize_) rest.assign(readBuffer_.get() + readPos_, readSize_ - readPos_);
  readPos_ = readSize_;
  for (;;) {
    if (const DosError error = FillBuffer(); error != kOk) return error;
    if (readSize_ == 0) return kOk;
    rest.append(readBuffer_.get(), readSize_);
    readPos_ = readSize_;
  }
}

DosError File::WriteLine(std::string_view line) {
  if (!IsOpen()) return kInvalidHandle;
  if (const DosError error = TakeFault(FileOp::WriteLine, name_); error != kOk) return error;
  if (const DosError error = DropReadAhead(); error != kOk) return error;
  // The host refuses a write to a file opened for reading at once, and so does the line.
  if (!writable_) return kAccessDenied;
  if (writeBuffer_.capacity() < kWriteBuffer) writeBuffer_.reserve(kWriteBuffer);
  writeBuffer_.append(line);
  writeBuffer_.append(kLineEnd);
  return writeBuffer_.size() >= kWriteBuffer ? Flush() : kOk;
}

}  // namespace dos
