/*
 * Runs each step of a File in one pattern: skip it if the keeper already holds a failure,
 * otherwise do it and pass the result to Settle, which calls Report on an error. Opening steps
 * report the name they were given, later ones the name the file holds.
 */
#include "platform/dos/checked_file.h"

#include "platform/dos/runtime.h"

namespace dos {

void CheckedFile::Report(DosError error, std::string_view dosName) {
  if (keeper_ != nullptr) {
    keeper_->Keep(error, dosName);
  } else {
    FatalIoError(error, std::string(dosName));
  }
}

void CheckedFile::OpenExisting(std::string_view dosName) {
  if (!Skipped()) Settle(file_.OpenExisting(dosName), dosName);
}

void CheckedFile::OpenOwn(std::string_view dosName) {
  if (!Skipped()) Settle(file_.OpenOwn(dosName), dosName);
}

void CheckedFile::OpenToRead(std::string_view dosName) {
  if (!Skipped()) Settle(file_.OpenToRead(dosName), dosName);
}

void CheckedFile::Create(std::string_view dosName) {
  if (!Skipped()) Settle(file_.Create(dosName), dosName);
}

void CheckedFile::Seek(std::int64_t offset) {
  if (!Skipped()) Settle(file_.Seek(offset), file_.Name());
}

void CheckedFile::ReadBlock(void* buffer, std::size_t count) {
  if (!Skipped()) Settle(file_.ReadBlock(buffer, count), file_.Name());
}

void CheckedFile::WriteBlock(const void* data, std::size_t count) {
  if (!Skipped()) Settle(file_.WriteBlock(data, count), file_.Name());
}

void CheckedFile::ReadLine(std::string& line) {
  if (!Skipped()) Settle(file_.ReadLine(line), file_.Name());
}

void CheckedFile::ReadWholeLine(std::string& line) {
  if (!Skipped()) Settle(file_.ReadWholeLine(line), file_.Name());
}

std::string_view CheckedFile::ReadLineView(std::string& spill) {
  // Stays empty when the step is skipped, since nothing then sets it.
  std::string_view line;
  if (!Skipped()) Settle(file_.ReadLineView(line, spill), file_.Name());
  return line;
}

void CheckedFile::ReadRest(std::string& rest) {
  if (!Skipped()) Settle(file_.ReadRest(rest), file_.Name());
}

void CheckedFile::WriteLine(std::string_view line) {
  if (!Skipped()) Settle(file_.WriteLine(line), file_.Name());
}

// Skipped is asked first, so after a kept failure the file itself is not touched.
bool CheckedFile::AtEnd() { return Skipped() || file_.AtEnd(); }

// Does not ask Skipped, so the file is released after a failure too; FirstFailure::Keep ignores
// the close's own error if one is already kept.
void CheckedFile::Close() {
  // The name goes with the close, so it is taken first.
  if (!file_.IsOpen()) return;
  const std::string name = file_.Name();
  Settle(file_.Close(), name);
}

}  // namespace dos
