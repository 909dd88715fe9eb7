/*
 * Turns record lines into text and back, and keeps that text in a run's folder. BeginRecord
 * creates the file with its heading, AddToRecord appends to it and RewriteRecord replaces it
 * whole, all through WriteLineTo, which reports success only after a sync and a close. ReadRecord
 * parses the text and builds the sorted index that CopyOf searches.
 */
#include "platform/backups/run_record.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "platform/files/dos_error.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_fs.h"

namespace backups {

namespace {

constexpr std::string_view kGap = "  ";
constexpr std::string_view kKept = "(kept: ";
constexpr std::string_view kBytes = " bytes, CRC-32 ";
constexpr std::string_view kNoneBefore = "(none before)";
constexpr std::string_view kLineEnd = "\r\n";
// A record of thousands of changes stays far below it.
constexpr std::uint64_t kLargestRecord = 1 << 20;

// The whole text has to be the number: for "3800x" the parse stops at the x, short of the end, and
// fails. Empty text, a leading space and a value too large for Number fail too.
template <typename Number>
bool ReadNumber(std::string_view text, Number& value, int base) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return error == std::errc() && end == text.data() + text.size();
}

// The copy's size and CRC as the line gives them: "(kept: 3800 bytes, CRC-32 1A2B3C4D)".
std::optional<dos::CopySum> ParseKept(std::string_view text) {
  if (!text.starts_with(kKept) || !text.ends_with(')')) return std::nullopt;
  // Cuts "(kept: " and the last parenthesis, which leaves "3800 bytes, CRC-32 1A2B3C4D". The
  // prefix does not itself end in a parenthesis, so text that passed both tests is at least one
  // longer than it and the length cannot wrap below zero.
  text = text.substr(kKept.size(), text.size() - kKept.size() - 1);
  const std::size_t bytes = text.find(kBytes);
  dos::CopySum sum;
  if (bytes == std::string_view::npos || !ReadNumber(text.substr(0, bytes), sum.size, 10) ||
      !ReadNumber(text.substr(bytes + kBytes.size()), sum.crc, 16)) {
    return std::nullopt;
  }
  return sum;
}

// Appended and synced through a descriptor of the file itself, never one of a link put there.
dos::DosError WriteLineTo(const std::string& path, dos::HostOpen how, std::string_view text) {
  dos::HostFile file = dos::kNoHostFile;
  dos::HostEntry opened;
  dos::DosError error = how == dos::HostOpen::kCreateNew ? dos::CreateOwnHostFile(path, file, opened)
                                               : dos::OpenHostFile(path, how, file, opened);
  if (error != dos::kOk) return error;
  // Only skips the write: the file is open by now and must still reach the close below.
  if (!opened.regular) error = dos::kAccessDenied;
  if (error == dos::kOk) error = dos::WriteHost(file, text.data(), text.size());
  if (error == dos::kOk) error = dos::SyncHost(file);
  const dos::DosError closed = dos::CloseHostFile(file);
  return error == dos::kOk ? closed : error;
}

std::string Heading(const std::string& run) {
  return "# vazizir, backup run " + run + ": what it did to the game's files, and the copies it kept" +
         std::string(kLineEnd);
}

}  // namespace

std::string FormatRecordLine(const RecordLine& line) {
  std::string text = line.name + std::string(kGap) + line.what;
  if (line.kept) {
    char sum[64] = {};
    // The CRC is padded to eight digits, so 1F is written as 0000001F. With a size of 20 digits
    // the text takes 44 characters and its terminator, well within the buffer.
    std::snprintf(sum, sizeof sum, "%llu%s%08X)", static_cast<unsigned long long>(line.kept->size),
                  std::string(kBytes).c_str(), static_cast<unsigned>(line.kept->crc));
    text += std::string(kGap) + std::string(kKept) + sum;
  } else if (line.noneBefore) {
    text += std::string(kGap) + std::string(kNoneBefore);
  }
  return text;
}

std::optional<RecordLine> ParseRecordLine(std::string_view text) {
  // ReadRecord splits at the line feed alone, so the carriage return of the line end is still
  // here.
  if (text.ends_with('\r')) text.remove_suffix(1);
  const std::size_t gap = text.find(kGap);
  // Passes over the heading, blank lines and lines without a name or a gap; ReadRecord drops them
  // without an error.
  if (text.starts_with('#') || gap == 0 || gap == std::string_view::npos) return std::nullopt;
  RecordLine line{.name = std::string(text.substr(0, gap)), .what = {}, .kept = std::nullopt, .noneBefore = false};
  std::string_view what = text.substr(gap + kGap.size());
  // Searched from the end, as the text of what was done may hold a double space itself. The tail
  // is cut off only when it parses as a kept copy or is the none-before mark; otherwise it stays
  // part of what.
  if (const std::size_t last = what.rfind(kGap); last != std::string_view::npos) {
    const std::string_view tail = what.substr(last + kGap.size());
    line.kept = ParseKept(tail);
    line.noneBefore = tail == kNoneBefore;
    if (line.kept || line.noneBefore) what = what.substr(0, last);
  }
  line.what = what;
  return line;
}

dos::DosError BeginRecord(const std::string& runPath, const std::string& run) {
  if (const dos::DosError error = WriteLineTo(dos::JoinHostPath(runPath, kRecordName), dos::HostOpen::kCreateNew, Heading(run));
      error != dos::kOk) {
    return error;
  }
  // The file's own sync does not cover its entry in the folder, so the folder is synced as well.
  return dos::SyncHostDirectory(runPath);
}

dos::DosError RewriteRecord(const std::string& runPath, const std::string& run, const std::vector<RecordLine>& lines) {
  std::string text = Heading(run);
  for (const RecordLine& line : lines) text += FormatRecordLine(line) + std::string(kLineEnd);
  const std::string unfinished = dos::JoinHostPath(runPath, kUnfinishedRecordName);
  dos::DosError error = WriteLineTo(unfinished, dos::HostOpen::kCreateNew, text);
  if (error == dos::kOk) error = dos::ReplaceHostFile(unfinished, dos::JoinHostPath(runPath, kRecordName));
  if (error == dos::kOk) return dos::SyncHostDirectory(runPath);
  // Reached when the write or the replace failed.
  static_cast<void>(dos::RemoveOwnHostFile(unfinished));
  return error;
}

dos::DosError AddToRecord(const std::string& runPath, const RecordLine& line) {
  return WriteLineTo(dos::JoinHostPath(runPath, kRecordName), dos::HostOpen::kAppendOwn,
                     FormatRecordLine(line) + std::string(kLineEnd));
}

const RecordLine* Record::CopyOf(std::string_view name) const {
  // The search gives the first name not below the one asked for, which may be another: with copies
  // of A.P and C.P, a search for B.P lands on C.P, hence the comparison after it. Names compare
  // byte by byte, so letter case counts. The pointer returned is into lines and lasts only while
  // they are unchanged.
  const auto first = std::ranges::lower_bound(copies, name, {}, [&](std::size_t i) -> std::string_view { return lines[i].name; });
  return first != copies.end() && lines[*first].name == name ? &lines[*first] : nullptr;
}

dos::DosError ReadRecord(const std::string& runPath, Record& record) {
  record = {};
  dos::HostFile file = dos::kNoHostFile;
  dos::HostEntry opened;
  dos::DosError error = dos::OpenHostFile(dos::JoinHostPath(runPath, kRecordName), dos::HostOpen::kReadOwn, file, opened);
  // No record is no failure: found stays false, and the caller decides by that.
  if (error == dos::kFileNotFound) return dos::kOk;
  if (error != dos::kOk) return error;
  std::string text;
  // Tested before the buffer is sized, so an oversized file is refused without allocating for it.
  if (!opened.regular || opened.size > kLargestRecord) {
    error = dos::kAccessDenied;
  } else {
    text.resize(static_cast<std::size_t>(opened.size));
    std::size_t got = 0;
    error = dos::ReadHost(file, text.data(), text.size(), got);
    // Cut to what was really read, so no padding zeros are parsed as text.
    text.resize(got);
  }
  static_cast<void>(dos::CloseHostFile(file));
  if (error != dos::kOk) return error;
  record.found = true;
  for (std::size_t start = 0; start < text.size();) {
    // A last line without a line feed runs to the end of the text; start then passes the size and
    // the loop ends.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (std::optional<RecordLine> line = ParseRecordLine(std::string_view(text).substr(start, end - start))) {
      record.lines.push_back(std::move(*line));
    }
    start = end + 1;
  }
  for (std::size_t i = 0; i < record.lines.size(); ++i) {
    if (record.lines[i].kept) record.copies.push_back(i);
  }
  // Indexes go in rising order and the sort is stable, so among equal names the earliest line
  // stays first, the one CopyOf returns.
  std::ranges::stable_sort(record.copies, {}, [&](std::size_t i) -> std::string_view { return record.lines[i].name; });
  return dos::kOk;
}

}  // namespace backups
