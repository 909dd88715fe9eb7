// What the fuzz targets share beyond the support library: the way they report a broken property,
// the scratch directory the file parsers read from, the fixed layouts that turn one fuzz input
// into several files, and models of the reading rules written apart from the program, to
// compare its results with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/headless.h"
#include "support/scratch_dir.h"

namespace fuzz {

// A broken property must stop the fuzzer with a report, like a sanitizer finding does.
[[noreturn]] void Fail(std::string_view what, std::string_view detail = {});
void Check(bool holds, std::string_view what, std::string_view detail = {});
// Bytes shown with the unprintable ones escaped, for the reports.
std::string Printable(std::string_view bytes);

std::string_view AsText(const std::uint8_t* data, std::size_t size);

// The process's own directory, made on first use and removed at exit, entered and emptied for
// one input and left again after it: the targets run the file parsers on the current directory,
// as the program does without DVQ, while libFuzzer's own paths stay relative to where it was
// started. Only what it writes from inside a run, the artifact of a crash, needs an absolute
// -artifact_prefix.
class ScratchDir {
 public:
  ScratchDir();
  // The directory itself, to make files in by their paths from it.
  [[nodiscard]] const support::ScratchDir& dir() const;

 private:
  support::InDirectory inside_;
};

// A new console without a script, in the place of the one an earlier input used: the runtime
// keeps a reference to its console from one start to the next.
dos::HeadlessConsole& FreshConsole();
// The program as its start-up leaves it, on a fresh console; the game directory is the current
// one.
dos::HeadlessConsole& StartProgram();
// Runs the routine, which must come back without ending the program or waiting for a key.
void MustReturn(const std::function<void()>& routine, std::string_view what);

// One fuzz input that stands for several files: the pieces between separators.
inline constexpr std::string_view kPieceSeparator = "\xFF\xFE\xFD";
std::vector<std::string_view> SplitPieces(std::string_view input);
std::string JoinPieces(const std::vector<std::string>& pieces);

// The mission scan input: pieces in pairs, a mission file and its briefing, named in this order.
// A pair whose briefing piece is missing has no briefing file.
inline constexpr std::string_view kMissionNames[] = {"ALPHA", "B", "$QUICK", "NIGHT-2", "LONGNAME", "Z_9", "0", "lower"};

// The pilot scan input: one piece a pilot file, at most this many.
inline constexpr std::size_t kMaxPilotFiles = 8;
// A piece: three bytes for the identifier (each picked from kIdAlphabet), one size byte, then the
// bytes of the name, campaign and failure blocks, and whatever follows them at the end of the
// file. A size byte below kShortSizes makes the file that many 32nds of a whole one long.
inline constexpr std::string_view kIdAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_$-!";
inline constexpr std::uint8_t kShortSizes = 32;
struct PilotPiece {
  std::string id;
  bool shortFile = false;
  std::string bytes;  // the whole file
};
PilotPiece DecodePilotPiece(std::string_view piece);

// Text input as the file layer documents it, modelled byte by byte: CR LF, CR or LF end a line, a
// last line needs no end, Ctrl-Z ends the text, a line keeps its first limit characters (255,
// or all of them for the copies that keep every byte).
inline constexpr std::size_t kModelLineLength = 255;
std::vector<std::string> ModelLines(std::string_view bytes, std::size_t limit = kModelLineLength);
// What follows the text: everything from its ending Ctrl-Z on, "" when there is none.
std::string_view ModelRest(std::string_view bytes);
// Letter case of the line aside; keyword in capitals.
bool ModelHasKeyword(std::string_view line, std::string_view keyword);
std::string ModelUpper(std::string_view text);
std::string ModelTrim(std::string_view text);
std::string ModelFit(std::string_view text, std::size_t width);
// What follows "TYPE" and one more character, the first 80 characters of it, every ".PT" gone,
// trimmed, in capitals.
std::string ModelTypeText(std::string_view line);

// The entry the mission scan must make for a mission file and its briefing, when it lists it.
std::optional<std::string> ModelMissionEntry(std::string_view name, std::string_view mission,
                                             const std::optional<std::string>& briefing);
// The description part of an entry: empty when the briefing counts as missing.
std::string ModelDescription(const std::optional<std::string>& briefing);

}  // namespace fuzz
