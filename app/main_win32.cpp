// vazizir-main on Windows: its parameters come as UTF-16 and become the DOS bytes of code page
// 437, so that the companion's launch marker, 0xFF, arrives as it left.
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/dos/runtime.h"
#include "platform/files/code_page.h"
#include "platform/wincon/windows_console.h"

int wmain(int argc, wchar_t** argv) {
  dos::WindowsConsole console;
  const std::vector<std::string> args = dos::Cp437Arguments(argc, argv);
  dos::StartRuntime(console, std::vector<std::string>(args.begin() + (args.empty() ? 0 : 1), args.end()));
  InitializeProgram();
  RunProgram();
}
