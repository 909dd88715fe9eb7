// The companion's command line on Windows, as the user typed it: main's narrow argv has passed
// through the ANSI code page, which has no character for most of the names a folder can have.
#include "platform/files/windows_sdk.h"
#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/files/utf8.h"
#include "platform/process/process.h"

namespace dos::process {

std::vector<std::string> UserArguments(int /*argc*/, const char* const* /*argv*/) {
  int count = 0;
  wchar_t** const words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  if (words == nullptr) return arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(Utf8FromWide(words[i]));
  LocalFree(words);
  return arguments;
}

}  // namespace dos::process
