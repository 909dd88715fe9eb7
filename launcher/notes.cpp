#include "launcher/notes.h"

#include <cstdio>
#include <string>

#include "platform/files/line_wrap.h"
#include "platform/process/process.h"

namespace launcher {

namespace {

void Put(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

}  // namespace

void Say(std::string_view text) {
  // One write for the message, so that another program's output cannot split it.
  Put(dos::WrapLines("vazizir: " + std::string(text)) + "\n");
}

void Print(std::string_view text) {
  const std::string lines = dos::WrapLines(text);
  std::fwrite(lines.data(), 1, lines.size(), stdout);
  std::fflush(stdout);
}

void WaitForEnter() {
  Put("Press Enter to go on.");
  dos::process::SkipInputLine();
  Put("\n");
}

}  // namespace launcher
