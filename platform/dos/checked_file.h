// File steps that answer for their own failures, so an operation reads as its steps in order.
// Each operation fixes how its failures are reported: the fatal report for the program's own
// files, the scans and the aircraft change; the first failure kept, for the operations that
// show an error box or fall back to defaults.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/dos_files.h"

namespace dos {

// The first failure of a run of steps, and the file it was on; once it is kept, the steps after
// it do nothing.
class FirstFailure {
 public:
  // For a step that is not one of a CheckedFile's: error is kept unless an earlier step failed.
  void Keep(DosError error, std::string_view dosName = {}) {
    if (error_ != kOk || error == kOk) return;
    error_ = error;
    file_ = dosName;
  }
  [[nodiscard]] bool Ok() const { return error_ == kOk; }
  [[nodiscard]] bool Failed() const { return error_ != kOk; }
  [[nodiscard]] DosError Error() const { return error_; }
  [[nodiscard]] const std::string& FileName() const { return file_; }

 private:
  DosError error_ = kOk;
  std::string file_;
};

// One DOS file and how its failed steps are reported, fixed when it is made:
// - made plain, the first failed step ends the program with the fatal report, which names the
//   error and the file;
// - made with a FirstFailure, a failed step is kept there and the steps after it do nothing: the
//   file is at its end then, so a loop over its lines ends as if the file had no more. The close
//   alone still closes a file that is open, and its own failure counts only when it is the
//   first.
// The keeper may be shared by the files of one operation, which then fail as one.
class CheckedFile {
 public:
  CheckedFile() = default;
  explicit CheckedFile(FirstFailure& keeper) : keeper_(&keeper) {}

  void OpenExisting(std::string_view dosName);
  void OpenOwn(std::string_view dosName);
  void OpenToRead(std::string_view dosName);
  void Create(std::string_view dosName);
  void Seek(std::int64_t offset);
  void ReadBlock(void* buffer, std::size_t count);
  void WriteBlock(const void* data, std::size_t count);
  void ReadLine(std::string& line);
  void ReadWholeLine(std::string& line);
  // As File::ReadLineView; an empty line once the operation has failed.
  [[nodiscard]] std::string_view ReadLineView(std::string& spill);
  void ReadRest(std::string& rest);
  void WriteLine(std::string_view line);
  [[nodiscard]] bool AtEnd();
  // Closes the file when it is open, and does nothing otherwise.
  void Close();

  // The file itself, for a step whose failure is no error of the operation: its result is the
  // caller's to weigh.
  [[nodiscard]] File& Unchecked() { return file_; }

 private:
  File file_;
  FirstFailure* keeper_ = nullptr;

  [[nodiscard]] bool Skipped() const { return keeper_ != nullptr && keeper_->Failed(); }
  // The outcome of a step on the file named dosName; here to be inlined, as the lines of a file
  // are read and written by the thousand and nearly every step succeeds.
  void Settle(DosError error, std::string_view dosName) {
    if (error != kOk) Report(error, dosName);
  }
  void Report(DosError error, std::string_view dosName);
};

}  // namespace dos
