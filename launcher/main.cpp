// vazizir, the command the user starts in the game's directory.
#include <string>
#include <vector>

#include "launcher/companion.h"
#include "platform/process/process.h"

int main(int argc, char** argv) {
  const std::vector<std::string> words = dos::process::UserArguments(argc, argv);
  const std::vector<std::string> userArgs(words.begin() + (words.empty() ? 0 : 1), words.end());
  return launcher::RunCompanion(words.empty() ? "vazizir" : words.front(), userArgs);
}
