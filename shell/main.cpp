#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/terminal/terminal_console.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  dos::TerminalConsole console;
  dos::StartRuntime(console, std::vector<std::string>(argv + 1, argv + argc));
  InitializeProgram();
  RunProgram();
}
