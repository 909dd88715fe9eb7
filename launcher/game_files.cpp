#include "launcher/game_files.h"

#include <array>
#include <string>
#include <string_view>

#include "launcher/notes.h"
#include "platform/files/companion_protocol.h"
#include "platform/files/dos_error.h"
#include "platform/files/dos_files.h"
#include "platform/files/dos_names.h"
#include "platform/process/process.h"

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

}  // namespace

void SayWhenNoGame(bool developer, const std::string& gameDir) {
  if (developer) {
    if (!HoldsNoGame(dos::companion::kDeveloperGameDir)) return;
    Say("no game in " + gameDir + ", the developer directory " + std::string(dos::companion::kDeveloperGameDir) +
        "; " + dos::DriveVariable('C') + " names the directory that drive C: stands for");
    return;
  }
  if (!HoldsNoGame("")) return;
  // A directory as the user's own command interpreter would name one.
  const char* example = dos::process::WindowsCommandWords() ? "vazizir C:\\DOS\\KYR" : "vazizir ~/dos/kyr";
  Say("no game in " + gameDir + "; start vazizir DIR with the game's directory, for instance " + example);
}

}  // namespace launcher
