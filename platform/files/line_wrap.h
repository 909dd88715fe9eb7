// The lines that the program and its companion print outside the screen. A terminal breaks a
// line that is too wide wherever its last column falls, in the middle of a word or a file name;
// these lines are broken first, between words, to the width of the screen.
#pragma once

#include <string>
#include <string_view>

namespace dos {

inline constexpr int kLineColumns = 80;

// Every line of text (each ended by '\n', the last one perhaps not) in lines of at most
// kLineColumns columns, a character of UTF-8 a column: broken at the last space that lets a part
// fit, the spaces there dropped; the indentation of a line stays before its first part. A word
// longer than a line stands whole on a line of its own. The result ends as text does, with a line
// end or without.
[[nodiscard]] std::string WrapLines(std::string_view text);

}  // namespace dos
