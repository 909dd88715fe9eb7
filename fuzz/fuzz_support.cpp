#include "fuzz/fuzz_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "catalogue/tables.h"
#include "support/headless_run.h"
#include "support/pilot_file.h"

namespace fuzz {

namespace {

constexpr char kEndOfFile = 26;
constexpr std::size_t kTypeTextLimit = 80;
constexpr std::size_t kColumnWidth = 10;
constexpr std::size_t kShownAircraft = 8;
constexpr std::size_t kDescriptionLines = 3;
constexpr std::size_t kDescriptionLineWidth = 80;
constexpr std::size_t kEntryWidth = 80;

const support::ScratchDir& ProcessDir() {
  static const support::ScratchDir dir(support::ScratchDir::Enter::No, "fuzz");
  return dir;
}

char UpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string CollapseSpaces(std::string_view text) {
  std::string result;
  for (const char c : text) {
    if (c == ' ' && !result.empty() && result.back() == ' ') continue;
    result += c;
  }
  return result;
}

std::string ModelShownAircraft(const std::string& type) {
  for (std::size_t i = 0; i < catalogue::AircraftCodes.size(); ++i) {
    if (catalogue::AircraftCodes[i] == type) return std::string(catalogue::AircraftNames[i].substr(0, kShownAircraft));
  }
  return type;
}

bool ModelIsPlayerLine(std::string_view line) {
  return ModelHasKeyword(line, "CONTROLLER 128") || ModelHasKeyword(line, "CONTROLLER $80");
}

}  // namespace

void Fail(std::string_view what, std::string_view detail) {
  std::fprintf(stderr, "\n*** property broken: %.*s\n", static_cast<int>(what.size()), what.data());
  if (!detail.empty()) std::fprintf(stderr, "*** %s\n", Printable(detail).c_str());
  std::fflush(stderr);
  std::abort();
}

void Check(bool holds, std::string_view what, std::string_view detail) {
  if (!holds) Fail(what, detail);
}

std::string Printable(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      text += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      text += escaped;
    }
  }
  return text;
}

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return size == 0 ? std::string_view{} : std::string_view(reinterpret_cast<const char*>(data), size);
}

ScratchDir::ScratchDir() : inside_(ProcessDir().path()) { ProcessDir().Clear(); }

const support::ScratchDir& ScratchDir::dir() const { return ProcessDir(); }

dos::HeadlessConsole& FreshConsole() {
  static std::optional<dos::HeadlessConsole> console;
  console.emplace();
  return *console;
}

dos::HeadlessConsole& StartProgram() {
  dos::HeadlessConsole& console = FreshConsole();
  support::StartProgram(console);
  return console;
}

void MustReturn(const std::function<void()>& routine, std::string_view what) {
  const int outcome = support::RunRoutine(routine);
  if (outcome == support::kStillWaiting) Fail(std::string(what) + " waited for a key");
  if (outcome != support::kReturned) Fail(std::string(what) + " stopped the program", std::to_string(outcome));
}

std::vector<std::string_view> SplitPieces(std::string_view input) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t at = input.find(kPieceSeparator);
    pieces.push_back(input.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    input.remove_prefix(at + kPieceSeparator.size());
  }
}

std::string JoinPieces(const std::vector<std::string>& pieces) {
  std::string input;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) input += kPieceSeparator;
    input += pieces[i];
  }
  return input;
}

PilotPiece DecodePilotPiece(std::string_view piece) {
  PilotPiece pilot;
  for (std::size_t i = 0; i < 3; ++i) {
    const auto byte = i < piece.size() ? static_cast<unsigned char>(piece[i]) : 0;
    pilot.id += kIdAlphabet[byte % kIdAlphabet.size()];
  }
  const auto size = piece.size() > 3 ? static_cast<unsigned char>(piece[3]) : 255;
  const std::string_view rest = piece.size() > 4 ? piece.substr(4) : std::string_view{};
  constexpr std::size_t kBlocks = 3 * support::kBlockSize;
  std::string blocks(rest.substr(0, kBlocks));
  blocks.resize(kBlocks, '\0');
  std::string file(support::kListedSize, '\0');
  file.replace(support::kNameBlockAt, support::kBlockSize, blocks.substr(0, support::kBlockSize));
  file.replace(support::kCampaignBlockAt, support::kBlockSize, blocks.substr(support::kBlockSize, support::kBlockSize));
  file.replace(support::kFailureBlockAt, support::kBlockSize, blocks.substr(2 * support::kBlockSize, support::kBlockSize));
  if (rest.size() > kBlocks) file += rest.substr(kBlocks);
  if (size < kShortSizes) {
    pilot.shortFile = true;
    file.resize(support::kListedSize * size / kShortSizes);
  }
  pilot.bytes = std::move(file);
  return pilot;
}

std::vector<std::string> ModelLines(std::string_view bytes, std::size_t limit) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < bytes.size() && bytes[at] != kEndOfFile) {
    std::string line;
    while (at < bytes.size() && bytes[at] != '\r' && bytes[at] != '\n' && bytes[at] != kEndOfFile) {
      if (line.size() < limit) line += bytes[at];
      ++at;
    }
    if (at < bytes.size() && bytes[at] == '\r') {
      ++at;
      if (at < bytes.size() && bytes[at] == '\n') ++at;
    } else if (at < bytes.size() && bytes[at] == '\n') {
      ++at;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string_view ModelRest(std::string_view bytes) {
  const std::size_t end = bytes.find(kEndOfFile);
  return end == std::string_view::npos ? std::string_view{} : bytes.substr(end);
}

bool ModelHasKeyword(std::string_view line, std::string_view keyword) {
  if (keyword.size() > line.size()) return false;
  for (std::size_t from = 0; from + keyword.size() <= line.size(); ++from) {
    bool same = true;
    for (std::size_t i = 0; i < keyword.size() && same; ++i) same = UpperChar(line[from + i]) == keyword[i];
    if (same) return true;
  }
  return false;
}

std::string ModelUpper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), UpperChar);
  return upper;
}

std::string ModelTrim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

std::string ModelFit(std::string_view text, std::size_t width) {
  std::string fitted(text.substr(0, width));
  fitted.resize(width, ' ');
  return fitted;
}

std::string ModelTypeText(std::string_view line) {
  const std::string upper = ModelUpper(line);
  const std::size_t at = upper.find("TYPE");
  if (at == std::string::npos) return {};
  std::string rest = upper.substr(std::min(at + 5, upper.size()), kTypeTextLimit);
  for (std::size_t p = rest.find(".PT"); p != std::string::npos; p = rest.find(".PT")) rest.erase(p, 3);
  return ModelTrim(rest);
}

std::string ModelDescription(const std::optional<std::string>& briefing) {
  if (!briefing) return {};
  const std::vector<std::string> lines = ModelLines(*briefing);
  std::size_t open = 0;
  while (open < lines.size() && !ModelHasKeyword(lines[open], ".SECTION 1")) ++open;
  if (open + 1 >= lines.size()) return {};
  std::string description;
  for (std::size_t i = open + 1; i < lines.size() && i <= open + kDescriptionLines; ++i) {
    if (ModelHasKeyword(lines[i], ".SECTION 2")) break;
    if (!description.empty()) description += " / ";
    description += ModelTrim(CollapseSpaces(std::string_view(lines[i]).substr(0, kDescriptionLineWidth)));
  }
  return description.empty() ? "-" : description;
}

std::optional<std::string> ModelMissionEntry(std::string_view name, std::string_view mission,
                                             const std::optional<std::string>& briefing) {
  if (ModelUpper(name) == "$QUICK") return std::nullopt;
  const std::vector<std::string> lines = ModelLines(mission);
  std::size_t next = 0;
  std::string marker;
  while (next < lines.size() && marker.empty()) marker = lines[next++];
  if (!ModelHasKeyword(marker, "TEXTFORMAT")) return std::nullopt;
  std::string type = "?";
  std::string player = "?";
  while (player == "?" && next < lines.size()) {
    const std::string& line = lines[next++];
    if (ModelIsPlayerLine(line)) {
      player = type;
    } else if (ModelHasKeyword(line, "TYPE")) {
      type = ModelTypeText(line);
    }
  }
  const std::string entry =
      ModelFit(ModelUpper(name), kColumnWidth) + ModelFit(ModelShownAircraft(player), kColumnWidth) + ModelDescription(briefing);
  return entry.substr(0, kEntryWidth);
}

}  // namespace fuzz
