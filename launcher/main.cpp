// vazizir, the command the user starts in the game's directory. Started by a double click on
// Windows, it keeps its window open at an end that leaves something to read.
#include <string>
#include <vector>

#include "launcher/companion.h"
#include "launcher/notes.h"
#include "platform/files/console_window.h"
#include "platform/process/process.h"

int main(int argc, char** argv) {
  const std::vector<std::string> words = dos::process::UserArguments(argc, argv);
  const std::vector<std::string> userArgs(words.begin() + (words.empty() ? 0 : 1), words.end());
  const int status = launcher::RunCompanion(words.empty() ? "vazizir" : words.front(), userArgs);
  dos::HoldWindowForReading(status, launcher::NotesLeftToRead());
  return status;
}
