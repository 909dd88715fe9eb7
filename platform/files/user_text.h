// Text as the user types and reads it: the words of the companion's command line, its messages,
// and the program's report outside the screen. On POSIX that is the host's own bytes, which the
// file layer's names are as well; on Windows it is UTF-8, which holds every name the host can
// have, while the file layer's names are code page 437 (code_page.h).
#pragma once

#include <string>
#include <string_view>

namespace dos {

// A name or a text of the file layer (a host path, a DOS name, a line of a DOS file) as the user
// reads it.
[[nodiscard]] std::string UserText(std::string_view hostBytes);

// The user's text as the file layer takes it: on Windows a character that code page 437 lacks
// comes out as '?', which no DOS name holds.
[[nodiscard]] std::string HostBytes(std::string_view text);

enum class UserStream { kOutput, kError };

// The text on standard output or error in one write, so that another program's output cannot
// split it. POSIX: the bytes as they are. Windows: to a console as its Unicode characters, to a
// file or a pipe as UTF-8, each line ended by CR LF as Windows ends them.
void PutUserText(UserStream stream, std::string_view text);

}  // namespace dos
