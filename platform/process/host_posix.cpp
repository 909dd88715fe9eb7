// What the companion does the POSIX way: its command line, the shell, the editor, the words of a
// setting.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process/process.h"

namespace dos::process {

namespace {

// Debian's choice of the user's editor first, then one that a newcomer finds the way out of, and
// vi, which every POSIX system has, last.
constexpr std::array<std::string_view, 3> kEditors = {"sensible-editor", "editor", "nano"};

}  // namespace

std::vector<std::string> UserArguments(int argc, const char* const* argv) { return {argv, argv + argc}; }

RunResult RunCommandLine(const std::string& command) { return Run({"sh", "-c", command}); }

std::string DefaultEditor() {
  for (const std::string_view editor : kEditors) {
    if (!FindOnPath(editor).empty()) return std::string(editor);
  }
  return "vi";
}

bool WindowsCommandWords() { return false; }

std::string ProgramFile(std::string_view name) { return std::string(name); }

}  // namespace dos::process
