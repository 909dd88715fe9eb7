// The record each run keeps beside its copies, in words a user reads: a line for each change,
// the file's name and what the run did to it, and on the line of a file's first change the size
// and CRC-32 of the copy kept of it. Each line is on the disk before the change it tells of is
// made, so a restore can tell a whole copy from one that is not what was kept.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/dos_error.h"
#include "platform/files/host_types.h"

namespace backups {

// Neither is an 8.3 name, so no search of the program or the game lists them, and no restore
// takes them for a game file. A copy is made under the second and takes its own name once whole.
inline constexpr std::string_view kRecordName = "WHAT-WAS-DONE.TXT";
inline constexpr std::string_view kUnfinishedName = "UNFINISHED-COPY.TMP";
inline constexpr std::string_view kUnfinishedRecordName = "UNFINISHED-RECORD.TMP";

struct RecordLine {
  std::string name;  // the copy's name, the host's spelling of the file
  std::string what;  // "cheat: back alive", "deleted", "restored from 20270102-180545" ...
  std::optional<dos::CopySum> kept;  // the copy this line made
  bool noneBefore = false;           // the file was not there: there is nothing to put back
};

// "PLT002.P  cheat: back alive  (kept: 3800 bytes, CRC-32 1A2B3C4D)", the parse's inverse.
[[nodiscard]] std::string FormatRecordLine(const RecordLine& line);
[[nodiscard]] std::optional<RecordLine> ParseRecordLine(std::string_view text);

// The record of a new run, made with its heading and on the disk with the run's folder.
[[nodiscard]] dos::DosError BeginRecord(const std::string& runPath, const std::string& run);
// One more line, on the disk when this returns kOk.
[[nodiscard]] dos::DosError AddToRecord(const std::string& runPath, const RecordLine& line);
// The record written anew with these lines, under a name of its own first and then in the
// record's place, so that a crash leaves the old record or the new one.
[[nodiscard]] dos::DosError RewriteRecord(const std::string& runPath, const std::string& run,
                                          const std::vector<RecordLine>& lines);

struct Record {
  bool found = false;  // a run made by an older version keeps none
  std::vector<RecordLine> lines;
  // The lines that tell of a copy, by name and then in their order, so that a restore of
  // thousands of files finds each one's without reading the whole record again.
  std::vector<std::size_t> copies;
  // The copy the record says the run kept under this name (the first line that tells of one);
  // nullptr when it says none.
  [[nodiscard]] const RecordLine* CopyOf(std::string_view name) const;
};
// Never through a link, and not beyond a size no run of the program reaches.
[[nodiscard]] dos::DosError ReadRecord(const std::string& runPath, Record& record);

}  // namespace backups
