// DOS text files read line by line the way every reader of the program does it: while not at
// the end, read a line. The lines must be exactly those the documented rules give, also across
// the boundary of the file layer's 64 KiB read-ahead, and the loop must end. Read again as views
// of the read-ahead, and whole, as the rewrites copy a file, the lines and the rest after the
// text must be the model's too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/files/dos_files.h"
#include "support/file_bytes.h"

namespace {

constexpr std::size_t kReadAhead = 64 * 1024;

// Ordinary lines up to a little before the read-ahead boundary, so that the input's own bytes
// straddle it.
std::string Padding(std::size_t size) {
  std::string padding;
  while (padding.size() < size) padding += "padding line of text\r\n";
  padding.resize(size);
  return padding;
}

// Every line of the open file as read gives them, while it is not at the end; the reading must
// end.
std::vector<std::string> ReadLines(dos::File& file, dos::DosError (dos::File::*read)(std::string&), std::size_t most) {
  std::vector<std::string> lines;
  while (!file.AtEnd()) {
    fuzz::Check(lines.size() <= most, "more lines than bytes: the reading does not end");
    std::string line;
    fuzz::Check((file.*read)(line) == dos::kOk, "a line of a readable file does not read");
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

// The input: a byte that puts the rest either at the start of the file or up to 127 bytes
// before the read-ahead boundary, then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const fuzz::ScratchDir scratch;
  const std::size_t padding = data[0] < 0x80 ? 0 : kReadAhead - (data[0] - 0x7F);
  const std::string text = Padding(padding) + std::string(fuzz::AsText(data + 1, size - 1));
  support::WriteBytes("TEXT.TXT", text);
  const std::vector<std::string> expected = fuzz::ModelLines(text);

  dos::File file;
  fuzz::Check(file.OpenToRead("TEXT.TXT") == dos::kOk, "the text file does not open");
  const std::vector<std::string> lines = ReadLines(file, &dos::File::ReadLine, text.size());
  for (const std::string& line : lines) {
    fuzz::Check(line.size() <= 255, "a line longer than 255", line);
    fuzz::Check(line.find_first_of(std::string("\r\n\x1a", 3)) == std::string::npos, "a line holds a line end", line);
  }
  std::string after;
  fuzz::Check(file.ReadLine(after) == dos::kOk && after.empty(), "a line after the end", after);
  fuzz::Check(file.AtEnd(), "no longer at the end after a read there");
  fuzz::Check(file.Close() == dos::kOk, "the text file does not close");
  std::size_t first = 0;
  while (first < lines.size() && first < expected.size() && lines[first] == expected[first]) ++first;
  fuzz::Check(lines == expected, "the lines differ from the model",
              "line " + std::to_string(first + 1) + " of " + std::to_string(lines.size()) + " (expected " +
                  std::to_string(expected.size()) + "): " + (first < lines.size() ? lines[first] : "(none)") +
                  " expected " + (first < expected.size() ? expected[first] : "(none)"));

  // Read again as views of the read-ahead, as the scan reads a mission up to its player line.
  fuzz::Check(file.OpenToRead("TEXT.TXT") == dos::kOk, "the text file does not open for views");
  std::vector<std::string> viewed;
  std::string spill;
  while (!file.AtEnd() && viewed.size() <= text.size()) {
    std::string_view line;
    fuzz::Check(file.ReadLineView(line, spill) == dos::kOk, "a line of a readable file does not read as a view");
    viewed.emplace_back(line);
  }
  fuzz::Check(file.Close() == dos::kOk, "the text file does not close after the views");
  fuzz::Check(viewed == expected, "the lines read as views differ from the model");

  // Read again as the rewrites copy a file: whole lines, then the rest after the text.
  fuzz::Check(file.OpenToRead("TEXT.TXT") == dos::kOk, "the text file does not open again");
  const std::vector<std::string> whole = ReadLines(file, &dos::File::ReadWholeLine, text.size());
  std::string rest;
  fuzz::Check(file.ReadRest(rest) == dos::kOk, "the rest of a readable file does not read");
  fuzz::Check(file.Close() == dos::kOk, "the text file does not close after the rest");
  fuzz::Check(whole == fuzz::ModelLines(text, std::string::npos), "the whole lines differ from the model");
  fuzz::Check(rest == fuzz::ModelRest(text), "the rest differs from the model", rest);
  return 0;
}
