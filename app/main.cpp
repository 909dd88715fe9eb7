#include <string>
#include <vector>

#include "app/program.h"
#include "platform/dos/runtime.h"
#include "platform/terminal/terminal_console.h"

int main(int argc, char** argv) {
  dos::TerminalConsole console;
  dos::StartRuntime(console, std::vector<std::string>(argv + 1, argv + argc));
  InitializeProgram();
  RunProgram();
}
