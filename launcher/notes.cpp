#include "launcher/notes.h"

#include <string>

#include "platform/files/line_wrap.h"
#include "platform/files/user_text.h"
#include "platform/process/process.h"

namespace launcher {

namespace {

bool LeftToRead = false;

}  // namespace

void Say(std::string_view text) {
  LeftToRead = true;
  dos::PutUserText(dos::UserStream::kError, dos::WrapLines("vazizir: " + std::string(text)) + "\n");
}

void Print(std::string_view text) {
  LeftToRead = true;
  dos::PutUserText(dos::UserStream::kOutput, dos::WrapLines(text));
}

bool NotesLeftToRead() { return LeftToRead; }

void CoverNotes() { LeftToRead = false; }

void WaitForEnter() {
  dos::PutUserText(dos::UserStream::kError, "Press Enter to go on.");
  dos::process::SkipInputLine();
  dos::PutUserText(dos::UserStream::kError, "\n");
}

}  // namespace launcher
