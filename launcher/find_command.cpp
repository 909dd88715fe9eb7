#include "launcher/find_command.h"

#include <string>
#include <vector>

#include "launcher/game_search.h"
#include "launcher/notes.h"
#include "platform/files/user_text.h"

namespace launcher {

int RunFind() {
  const emulators::Found found = PlayersConfigurations();
  // Asked for, a configuration that cannot be read is worth a line: the player may wonder why
  // its drives were not searched.
  for (const emulators::Unread& unread : found.unread) Say(dos::UserText(emulators::UnreadLine(unread)));
  if (found.configurations.empty()) {
    Say("no configuration of DOSBox, DOSBox Staging or DOSBox-X is here; VAZIZIR_DOSBOX_CONF names one kept "
        "elsewhere");
    return 1;
  }
  const std::vector<FoundGame> games = FindGames(found.configurations);
  if (games.empty()) {
    const std::size_t count = found.configurations.size();
    Say("no game (QX.EXE with KYR.BAT, a pilot or a mission) in the drives that " +
        (count == 1 ? "the configuration " + dos::UserText(found.configurations.front().path)
                    : std::to_string(count) + " configurations") +
        " mount, nor " + std::to_string(kSearchDepth) + " folders below them");
    return 1;
  }
  for (const FoundGame& game : games) {
    Print(dos::UserText(game.hostDir) + "\n  " + std::string(1, game.drive) + ":\\" + game.dosDir + " in " +
          dos::UserText(game.configuration->path) + "\n  " + StartCommand(game.hostDir) + "\n");
  }
  return 0;
}

}  // namespace launcher
