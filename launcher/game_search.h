// The game where the player's emulators have it: the directories below each drive that the
// emulators' configurations mount which hold the game's program and its files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/emulators/configs.h"

namespace launcher {

// The player's configurations: VAZIZIR_DOSBOX_CONF's file first, then each emulator's own places
// on this host.
[[nodiscard]] emulators::Found PlayersConfigurations();

// The folder below hostDir called name, found as the program finds a DOS name's component (the
// exact spelling first, in any letter case else); nothing when that is no folder.
[[nodiscard]] std::optional<std::string> FolderCalled(const std::string& hostDir, std::string_view name);

struct FoundGame {
  std::string hostDir;  // the mount's path and the names below it, as the host spells them
  const emulators::Configuration* configuration;
  char drive;
  std::string dosDir;  // below the drive's root, "KYR\GAME"
};

// How deep below a drive's root the game is looked for: the drive itself and three folders down,
// which is as deep as players put a game in a DOS tree.
constexpr int kSearchDepth = 3;

// Every directory, down to kSearchDepth below a mount of each configuration, that holds QX.EXE and
// KYR.BAT, a pilot or a mission, in any letter case; in the order of the configurations, their
// mounts and the names. A directory that two mounts of one configuration reach is listed once.
[[nodiscard]] std::vector<FoundGame> FindGames(const std::vector<emulators::Configuration>& configurations);

// The command that starts vazizir on hostDir, quoted as the user's command interpreter needs it.
[[nodiscard]] std::string StartCommand(const std::string& hostDir);

}  // namespace launcher
