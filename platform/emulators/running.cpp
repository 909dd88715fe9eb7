/*
 * Translates between a program's file name and the emulator it is, both ways through one table and
 * without regard to letter case.
 */
#include "platform/emulators/running.h"

#include <algorithm>

#include "platform/files/dos_names.h"

namespace emulators {

namespace {

struct ProgramRow {
  std::string_view name;
  Emulator emulator;
};
constexpr ProgramRow kPrograms[] = {
    {"dosbox", Emulator::kDosbox}, {"dosbox-staging", Emulator::kDosboxStaging}, {"dosbox-x", Emulator::kDosboxX}};

[[nodiscard]] bool SameLetters(std::string_view a, std::string_view b) { return dos::LowerAscii(a) == dos::LowerAscii(b); }

}  // namespace

std::optional<Emulator> EmulatorOfProgram(std::string_view fileName, bool windows) {
  constexpr std::string_view kExe = ".exe";
  // The strict comparison leaves a bare ".exe" whole; "DOSBox-X.exe" becomes "DOSBox-X".
  if (windows && fileName.size() > kExe.size() && SameLetters(fileName.substr(fileName.size() - kExe.size()), kExe)) {
    fileName.remove_suffix(kExe.size());
  }
  for (const ProgramRow& row : kPrograms) {
    if (SameLetters(fileName, row.name)) return row.emulator;
  }
  return std::nullopt;
}

std::string_view ProgramName(Emulator emulator) {
  const auto row = std::ranges::find(kPrograms, emulator, &ProgramRow::emulator);
  // An emulator without a row, such as kNamed, gets the first row's name, "dosbox".
  return row == std::end(kPrograms) ? kPrograms[0].name : row->name;
}

}  // namespace emulators
