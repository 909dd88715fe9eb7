#include "launcher/emulator_start.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/emulators/mounted.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_fs.h"
#include "platform/process/process.h"

namespace launcher {

namespace {

struct EmulatorProgram {
  emulators::Emulator emulator;
  // The names it is installed under, the most likely first: DOSBox Staging installs itself as
  // dosbox where it stands in for DOSBox.
  std::array<std::string_view, 2> programs;
  std::string_view confOption;
};

constexpr EmulatorProgram kPrograms[] = {
    {emulators::Emulator::kDosbox, {"dosbox", ""}, "-conf"},
    {emulators::Emulator::kNamed, {"dosbox", ""}, "-conf"},
    {emulators::Emulator::kDosboxStaging, {"dosbox-staging", "dosbox"}, "--conf"},
    {emulators::Emulator::kDosboxX, {"dosbox-x", ""}, "-conf"},
};

const EmulatorProgram& ProgramOf(emulators::Emulator emulator) {
  for (const EmulatorProgram& program : kPrograms) {
    if (program.emulator == emulator) return program;
  }
  return kPrograms[0];
}

std::string InstalledProgram(const EmulatorProgram& program) {
  for (const std::string_view name : program.programs) {
    if (!name.empty() && !dos::process::FindOnPath(name).empty()) return std::string(name);
  }
  return {};
}

}  // namespace

std::optional<EmulatorStart> StartInConfiguration(const emulators::Found& found, const std::string& gameDir) {
  const emulators::Configuration* chosen = nullptr;
  std::string program;
  emulators::DosPlace place;
  for (const emulators::Configuration& configuration : found.configurations) {
    const std::optional<emulators::DosPlace> mounted = emulators::WhereMounted(configuration.autoexec, gameDir);
    if (!mounted) continue;
    const std::string installed = InstalledProgram(ProgramOf(configuration.emulator));
    if (installed.empty()) continue;
    // A configuration whose own [autoexec] ends in the game's directory is the one made for it.
    const emulators::Autoexec& autoexec = configuration.autoexec;
    const bool madeForIt = autoexec.drive == mounted->drive &&
                           dos::UpperAscii(autoexec.directories[static_cast<std::size_t>(autoexec.drive - 'A')]) ==
                               mounted->directory;
    if (chosen == nullptr || madeForIt) {
      chosen = &configuration;
      program = installed;
      place = *mounted;
    }
    if (madeForIt) break;
  }
  if (chosen == nullptr) return std::nullopt;
  const std::string conf = dos::HostWholePath(chosen->path);
  // Every -c command runs after the configuration's [autoexec], as the player's own start does;
  // the drive and the directory are DOS names (WhereMounted gives no other), so none of them
  // can be read as more than one command. CALL brings the shell back after the batch file, to
  // the EXIT that ends the emulator.
  return EmulatorStart{{program, std::string(ProgramOf(chosen->emulator).confOption), conf, "-c",
                        std::string(1, place.drive) + ":", "-c", "CD \\" + place.directory, "-c", "CALL KYR.BAT", "-c",
                        "EXIT"},
                       dos::HostDirOf(conf)};
}

}  // namespace launcher
