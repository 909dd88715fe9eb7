// DOS files on the host: DOS names (prefix + name, backslashes, perhaps a drive letter) mapped to
// host paths, DOS open modes and errors, block and text I/O, and the directory search. What a
// test arms to make them fail is in dos_faults.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/dos_error.h"
#include "platform/files/host_types.h"

namespace dos {

enum class HostOpen;

// The most of a text line that ReadLine gives.
constexpr std::size_t kMaxLineLength = 255;

// One open DOS file. Every operation returns a DosError (kOk on success). The destructor closes
// a file that is still open, silently.
class File {
 public:
  File() = default;
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // An existing file for reading and writing, the mode of every file read as records or bytes:
  // kFileNotFound missing, kPathNotFound a directory on the way missing, kAccessDenied read-only
  // or a directory.
  [[nodiscard]] DosError OpenExisting(std::string_view dosName);
  // The same for a file of the program's own, never through a link that stands under its name
  // (kAccessDenied for one).
  [[nodiscard]] DosError OpenOwn(std::string_view dosName);
  // An existing file for reading only, its text lines or its blocks, read-only or not:
  // kFileNotFound, kPathNotFound, or kAccessDenied for a directory.
  [[nodiscard]] DosError OpenToRead(std::string_view dosName);
  // A file of the program's own, a temporary or work file, made for writing: exclusively, never
  // through a link and never over a file that stands under the name. A plain file there is
  // taken for one that a run which ended part way left, and goes first; anything else (a link,
  // a directory) stays, and the next name of a series is taken instead: the name with its last
  // character replaced by 1, 2 ... 9. Name() says which name it is. kPathNotFound for a
  // missing directory, kAccessDenied when every name of the series is taken.
  [[nodiscard]] DosError Create(std::string_view dosName);

  // A seek beyond the end is allowed.
  [[nodiscard]] DosError Seek(std::int64_t offset);
  // Fewer bytes than asked: kDiskReadError; nothing is promised about the buffer then.
  [[nodiscard]] DosError ReadBlock(void* buffer, std::size_t count);
  // Fewer bytes written (a full disk): kDiskWriteError.
  [[nodiscard]] DosError WriteBlock(const void* data, std::size_t count);

  // Text input: CR LF, a lone CR or a lone LF end a line; a last line without a line end is a
  // line; character 26 ends the file; a longer line gives its first 255 characters and the rest
  // of it is skipped.
  [[nodiscard]] DosError ReadLine(std::string& line);
  // The same line whole, however long: for a copy that must not lose a byte of it.
  [[nodiscard]] DosError ReadWholeLine(std::string& line);
  // The line ReadLine gives, without a copy where it lies whole in the read-ahead: a view of it
  // there, good until the next operation on the file, or else of spill, where it was gathered.
  [[nodiscard]] DosError ReadLineView(std::string_view& line, std::string& spill);
  // Everything not read yet, to the end of the file: after the last line, what follows the
  // character 26 that ended the text, that character included ("" when there is none).
  [[nodiscard]] DosError ReadRest(std::string& rest);
  [[nodiscard]] bool AtEnd();
  // Text output: the line and CR LF, gathered in a buffer that goes to the host when it is full,
  // before any other use of the file and at the close; a full disk may therefore show at a
  // later line or at the close.
  [[nodiscard]] DosError WriteLine(std::string_view line);

  [[nodiscard]] DosError Close();
  [[nodiscard]] bool IsOpen() const { return file_ != kNoHostFile; }
  // The DOS name it was opened with; empty while it is closed.
  [[nodiscard]] const std::string& Name() const { return name_; }
  // Which file it is, and its size and time as it was opened or last written.
  [[nodiscard]] const FileStamp& Stamp() const { return stamp_; }

 private:
  HostFile file_ = kNoHostFile;
  std::string name_;          // the DOS name, for the fault hook and the fatal report
  FileStamp stamp_;
  // Text input read ahead; allocated at the first read and never cleared byte by byte.
  std::unique_ptr<char[]> readBuffer_;
  std::size_t readSize_ = 0;
  std::size_t readPos_ = 0;
  // A failed read ahead, given to the next read once the bytes before it are taken, and to every
  // read after it: a file that fails at its end is no file with one more empty line.
  DosError readError_ = kOk;
  std::string writeBuffer_;  // text output not yet handed to the host
  bool writable_ = false;    // opened for writing: only then may lines wait in the buffer

  [[nodiscard]] DosError OpenHost(std::string_view dosName, const std::string& hostPath, HostOpen how,
                                  DosError notRegular);
  void Take(HostFile file, std::string_view dosName, bool writable);
  [[nodiscard]] DosError Release();
  [[nodiscard]] DosError FillBuffer();
  // The next character, -1 at the end of the data. Asked a few times for every line read, so
  // it is here to be inlined.
  [[nodiscard]] DosError Peek(int& next) {
    next = -1;
    if (readPos_ == readSize_) {
      if (const DosError error = FillBuffer(); error != kOk) return error;
    }
    if (readPos_ < readSize_) next = static_cast<unsigned char>(readBuffer_[readPos_]);
    return kOk;
  }
  // A line of at most limit characters, in view or in spill as ReadLineView gives it.
  [[nodiscard]] DosError ReadText(std::string_view& line, std::string& spill, std::size_t limit);
  [[nodiscard]] DosError ReadTextInto(std::string& line, std::size_t limit);
  [[nodiscard]] DosError DropReadAhead();
  [[nodiscard]] DosError Flush();
  [[nodiscard]] DosError NoteWritten();
};

// What File::Create does, for a caller that writes the file on the host itself: the name of the
// series taken, its host path, the host file open for reading and writing, and its stamp.
struct OwnFile {
  std::string dosName;
  std::string hostPath;
  HostFile file = kNoHostFile;
  FileStamp stamp;
};
[[nodiscard]] DosError CreateOwnFile(std::string_view dosName, OwnFile& made);

// Only regular files are opened, erased or replaced: a FIFO, a device or a socket under a name
// counts as no file there (kFileNotFound) for the opens and the erase, and as one that may not be
// replaced (kAccessDenied) for the create and the replace; a directory is kAccessDenied
// throughout, as on DOS.

// kFileNotFound missing, kAccessDenied read-only or a directory.
[[nodiscard]] DosError Erase(std::string_view dosName);
// kFileNotFound old missing, kAccessDenied new exists.
[[nodiscard]] DosError Rename(std::string_view oldName, std::string_view newName);
// Puts newFile in the place of target, target replaced if it exists: kFileNotFound newFile
// missing, kAccessDenied target read-only or a directory, kPathNotFound a directory on the way
// missing. The new file takes the old one's
// mode bits, and its owner and group as far as the host lets the program set them; it is synced
// before it takes the name and the directory after. A symbolic link stays and its target gets
// the new text; a file of several hard links, or one on another file system than newFile, is
// written over in place, so that every name keeps it. Otherwise one rename: the target is the
// old file or the new one at every moment, never missing.
[[nodiscard]] DosError ReplaceFile(std::string_view newFile, std::string_view target);

// What a replace makes sure of just before it puts the new file in place, for another program
// that works in the same directory: the file put in place is the one the caller wrote, and the
// target is still the file the caller read, so that a change made since, or an erase, is not
// lost under the new text (kSharingViolation otherwise, with nothing done).
struct ReplaceGuard {
  std::optional<FileStamp> written;  // the new file as its Create made it
  std::optional<FileStamp> read;     // the target as its open for reading found it
  // Whether the target may be written over in place where a rename would lose what it is (its
  // other hard links, its place on another file system).
  bool inPlace = true;
  // A game file is reached through the symbolic link that leads to it, which stays; a file of the
  // program's own never is: a link under its name is replaced, and what it leads to stays.
  bool throughLinks = true;
};
struct ReplaceResult {
  DosError error = kOk;
  // Refused with nothing done, as the guard asked: only a write in place would keep the target.
  bool needsInPlace = false;
  // A write in place failed part way: the target may be neither the old file nor the new one.
  bool damaged = false;
};
[[nodiscard]] ReplaceResult ReplaceGuarded(std::string_view newFile, std::string_view target, const ReplaceGuard& guard);
// A small file written whole: bytes go to tempName first (or the next name of its series, as
// Create makes it), which then takes dosName's place as ReplaceFile puts it, so dosName is the
// old file or the new one and never a part of either. The first failure; none leaves the
// temporary file behind.
// Whose file it is: a game file is written through the link that leads to it, the program's own
// (the settings, the hand-off file) never, as ReplaceGuard::throughLinks says.
enum class Whose { Game, Program };
[[nodiscard]] DosError WriteWholeFile(std::string_view dosName, std::string_view tempName, std::string_view bytes,
                                 Whose whose);
// A temporary or work file of the program's own goes, read-only or not. Given its stamp as the
// program left it, only while it is still that file: another program's file put under the name
// since stays (kSharingViolation). kFileNotFound when nothing is there.
[[nodiscard]] DosError EraseOwnFile(std::string_view dosName, const FileStamp* own = nullptr);

// Find first / find next. Only attribute 0x20 (archive, i.e. regular files) is searched for.
class SearchRec;
// kNoMoreFiles when nothing matches, kPathNotFound when the directory is not there.
[[nodiscard]] DosError FindFirst(std::string_view pattern, std::uint8_t attr, SearchRec& rec);
// kNoMoreFiles when no more match.
[[nodiscard]] DosError FindNext(SearchRec& rec);
// The size of the file the search found last, which DOS gives with it; asked of the host only
// here, as the scans need none. 0 when the file has gone since.
[[nodiscard]] std::uint32_t FoundSize(const SearchRec& rec);

class SearchRec {
 public:
  std::string name;  // upper case, 8.3
  std::uint8_t attr = 0;

 private:
  // The names still to look at, the next one last; of the host spellings of one name the first
  // that is a regular file is reported.
  struct Candidate {
    std::string upper;
    std::string host;
    HostKind kind = HostKind::Unknown;
  };
  std::string hostDir_;
  std::string host_;  // the host's spelling of the name found
  std::vector<Candidate> pending_;

  [[nodiscard]] bool IsRegular(const Candidate& name) const;
  [[nodiscard]] DosError TakeNextMatch();
  friend DosError FindFirst(std::string_view pattern, std::uint8_t attr, SearchRec& rec);
  friend DosError FindNext(SearchRec& rec);
  friend std::uint32_t FoundSize(const SearchRec& rec);
};
constexpr std::uint8_t kArchive = 0x20;

// The host path a DOS name maps to, looked up component by component without regard to case.
// kPathNotFound when the drive is unknown or a directory on the way is missing; the last component need not
// exist (it then keeps the spelling given).
[[nodiscard]] DosError MapName(std::string_view dosName, std::string& hostPath);

// Everything the file layer keeps, as a new process has it: no listing kept, no fault armed, no
// watch of the host calls, the host's own clock for the listings.
void ResetFiles();

}  // namespace dos
