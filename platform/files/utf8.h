// UTF-8, the text of terminals, files and pipes outside the program, beside the UTF-16 of
// Windows' wide calls.
#pragma once

#include <string>
#include <string_view>

namespace dos {

void AppendUtf8(std::string& out, char32_t codePoint);

// UTF-16, as Windows' wide strings hold it, in UTF-8. Half of a surrogate pair alone, which a
// Windows name may have, comes out as the three bytes of its own number, so that the way back
// gives that very name again.
[[nodiscard]] std::string Utf8FromWide(std::wstring_view text);

// UTF-8 in UTF-16, a character beyond the basic plane as its surrogate pair: a byte that starts
// no character of UTF-8, or a sequence cut short, is U+FFFD, the replacement character.
[[nodiscard]] std::wstring Utf8ToWide(std::string_view text);

}  // namespace dos
