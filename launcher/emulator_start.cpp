#include "launcher/emulator_start.h"

#include <cstddef>
#include <string_view>

#include "platform/emulators/mounted.h"
#include "platform/emulators/running.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_fs.h"
#include "platform/process/process.h"

namespace launcher {

namespace {

// DOSBox Staging takes its options with two dashes; the others with one.
std::string_view ConfOption(emulators::Emulator emulator) {
  return emulator == emulators::Emulator::kDosboxStaging ? "--conf" : "-conf";
}

// The emulator's program where it is installed: DOSBox Staging installs itself as dosbox where
// it stands in for DOSBox. "" when it is not.
std::string InstalledProgram(emulators::Emulator emulator) {
  const std::string_view own = emulators::ProgramName(emulator);
  if (!dos::process::FindOnPath(own).empty()) return std::string(own);
  constexpr std::string_view kDosbox = "dosbox";
  if (emulator == emulators::Emulator::kDosboxStaging && !dos::process::FindOnPath(kDosbox).empty()) {
    return std::string(kDosbox);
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
    const std::string installed = InstalledProgram(configuration.emulator);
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
  return EmulatorStart{{program, std::string(ConfOption(chosen->emulator)), conf, "-c",
                        std::string(1, place.drive) + ":", "-c", "CD \\" + place.directory, "-c", "CALL KYR.BAT", "-c",
                        "EXIT"},
                       dos::HostDirOf(conf)};
}

}  // namespace launcher
