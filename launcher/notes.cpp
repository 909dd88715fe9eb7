#include "launcher/notes.h"

#include <string>

#include "platform/files/line_wrap.h"
#include "platform/files/user_text.h"
#include "platform/process/process.h"

namespace launcher {

void Say(std::string_view text) {
  dos::PutUserText(dos::UserStream::kError, dos::WrapLines("vazizir: " + std::string(text)) + "\n");
}

void Print(std::string_view text) { dos::PutUserText(dos::UserStream::kOutput, dos::WrapLines(text)); }

void WaitForEnter() {
  dos::PutUserText(dos::UserStream::kError, "Press Enter to go on.");
  dos::process::SkipInputLine();
  dos::PutUserText(dos::UserStream::kError, "\n");
}

}  // namespace launcher
