#include "pilots/patch_file.h"

#include <algorithm>

#include "platform/files/dos_files.h"
#include "platform/screen.h"
#include "ui/dialogs.h"

namespace {

constexpr int kErrorColumn = 32;
constexpr int kErrorStyle = 4;
constexpr int kSuccessStyle = 6;
constexpr std::string_view kErrorText = " Disk I/O Error processing ";
// The widest line a box can show with its frame, shadow and restore area on the screen: a box
// at column 2 spans columns 1 to 80.
constexpr int kWidestLine = 74;
constexpr std::string_view kCutMark = "...";

// With a long developer directory the box moves left, and if that is not enough the name loses
// its beginning, so the file's own name stays readable.
std::string ErrorLine(const std::string& fileName) {
  const int room = kWidestLine - static_cast<int>(kErrorText.size());
  std::string shown = fileName;
  if (static_cast<int>(shown.size()) > room) {
    shown = std::string(kCutMark) + shown.substr(shown.size() - static_cast<std::size_t>(room) + kCutMark.size());
  }
  return std::string(kErrorText) + shown;
}

}  // namespace

void ShowDiskError(const std::string& fileName) {
  const std::string line = ErrorLine(fileName);
  const int x = std::min(kErrorColumn, dos::kScreenColumns - 4 - static_cast<int>(line.size()));
  ShowLineBox(x, line, kErrorStyle);
}

bool PatchFile(const std::string& fileName, std::int64_t position, int count, const std::string& data,
               const std::string& message) {
  // Every step is tried in turn and the first failure remembered; nothing after it touches the
  // file, and the outcome is looked at once, after the close.
  int failure = dos::kOk;
  {
    dos::File file;
    failure = file.OpenExisting(fileName);
    if (failure == dos::kOk) failure = file.Seek(position);
    if (failure == dos::kOk) failure = file.WriteBlock(data.data(), static_cast<std::size_t>(count));
    if (file.IsOpen()) {
      const int closed = file.Close();
      if (failure == dos::kOk) failure = closed;
    }
  }
  if (failure != dos::kOk) {
    ShowDiskError(fileName);
    return false;
  }
  ShowLineBox(36 - static_cast<int>(message.size()) / 2, " " + message + " ", kSuccessStyle);
  return true;
}
