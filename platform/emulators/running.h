// The DOS emulators running on this host, as far as the host lets another program see them: a
// player who keeps one open beside vazizir has the game's directory in it, with the listing of
// its files the emulator read at the mount.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/emulators/configs.h"

namespace emulators {

struct RunningEmulator {
  // kDosbox stands for a program called dosbox, which DOSBox Staging is too on most hosts.
  Emulator emulator = Emulator::kDosbox;
  // The words after the program's own name; nothing where the host does not show them.
  std::optional<std::vector<std::string>> arguments;
  std::string directory;  // its current directory; "" where the host does not show it
};

// Every running process whose program (the file name of its argv[0] or of its executable) is
// dosbox, dosbox-staging or dosbox-x in any letter case. Nothing where the host cannot tell:
// only Linux shows other processes' words and folders to a plain program (in /proc); Windows
// names the programs, without their words.
[[nodiscard]] std::optional<std::vector<RunningEmulator>> RunningEmulators();

// The emulator that a program's file name ("dosbox", "DOSBox-X.exe" where windows) is.
[[nodiscard]] std::optional<Emulator> EmulatorOfProgram(std::string_view fileName, bool windows);
// The program's name as a player types it: "dosbox", "dosbox-staging", "dosbox-x".
[[nodiscard]] std::string_view ProgramName(Emulator emulator);

}  // namespace emulators
