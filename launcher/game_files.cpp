#include "launcher/game_files.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/game_search.h"
#include "launcher/notes.h"
#include "platform/files/dos_error.h"
#include "platform/files/dos_files.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_fs.h"
#include "platform/files/short_names.h"
#include "platform/files/user_text.h"
#include "platform/process/process.h"
#include "platform/protocol/companion_protocol.h"

namespace launcher {

namespace {

// The DOS search finds each in any letter case, and regular files only: a folder called QX.EXE
// makes no game.
constexpr std::array<std::string_view, 3> kGamePatterns = {"QX.EXE", "PLT???.P", "*.M"};

// Whether the directory with that DOS prefix ("" the current one) lacks all of them: false too
// when a search fails, which tells nothing of the game.
bool HoldsNoGame(std::string_view prefix) {
  for (const std::string_view pattern : kGamePatterns) {
    dos::SearchRec found;
    if (dos::FindFirst(std::string(prefix) + std::string(pattern), dos::kArchive, found) != dos::kNoMoreFiles) {
      return false;
    }
  }
  return true;
}

// A name outside code page 437 as a DOS name it would be, were its characters in the code page:
// each character beyond ASCII one byte.
std::string AsDosName(std::string_view text) {
  std::string name;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      name += c;
    } else if ((byte & 0xC0) != 0x80) {
      name += '_';
    }
  }
  return name;
}

bool IsGameFileName(std::string_view text) {
  const std::string name = AsDosName(text);
  if (!dos::IsShortName(name)) return false;
  const dos::NameFields fields = dos::ToFields(name);
  return std::ranges::any_of(
      kGamePatterns, [&](std::string_view pattern) { return dos::FieldsMatch(dos::ToFields(pattern), fields); });
}

}  // namespace

void SayWhenNamesLeftOut(const std::string& hostDir) {
  std::vector<dos::HostListed> named;
  std::vector<std::string> unnamed;
  if (dos::ListHostDirectory(hostDir, named, &unnamed) != dos::kOk) return;
  std::erase_if(unnamed, [](const std::string& name) { return !IsGameFileName(name); });
  if (unnamed.empty()) return;
  std::ranges::sort(unnamed);
  if (unnamed.size() == 1) {
    Say(unnamed.front() + " is left out of the lists: code page 437, which DOS names are written in, has no "
                          "character for one in its name; renamed, it is listed");
    return;
  }
  Say(std::to_string(unnamed.size()) + " game files are left out of the lists, " + unnamed.front() +
      " the first: code page 437, which DOS names are written in, has no character for one in each name; renamed, "
      "they are listed");
}

void SayWhenNoGame(bool developer, bool named, const std::string& gameDir) {
  if (developer) {
    if (!HoldsNoGame(dos::companion::kDeveloperGameDir)) return;
    Say("no game in " + gameDir + ", the developer directory " + std::string(dos::companion::kDeveloperGameDir) +
        "; " + dos::DriveVariable('C') + " names the directory that drive C: stands for");
    return;
  }
  if (!HoldsNoGame("")) return;
  // Where the player's emulator has the game, the one to start on; only for a start without a
  // directory, as one named is the player's own choice.
  if (!named) {
    if (const std::vector<FoundGame> games = FindGames(PlayersConfigurations().configurations); !games.empty()) {
      const std::string where = dos::UserText(games.front().hostDir);
      Say("no game in " + gameDir + "; " +
          (games.size() == 1 ? "vazizir --find finds it in " + where
                             : "vazizir --find finds " + std::to_string(games.size()) + " games, the first in " + where) +
          ": start " + StartCommand(games.front().hostDir));
      return;
    }
  }
  // A directory as the user's own command interpreter would name one.
  const char* example = dos::process::WindowsCommandWords() ? "vazizir C:\\DOS\\KYR" : "vazizir ~/dos/kyr";
  Say("no game in " + gameDir + "; start vazizir DIR with the game's directory, for instance " + example);
}

}  // namespace launcher
