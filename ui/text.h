// The text routines every row of the screen is built with. Texts are code page 437 bytes of at
// most 255 characters; columns count from 1.
#pragma once

#include <cstdint>
#include <string>

namespace ui {

constexpr std::size_t kMaxText = 255;

// Columns First to Last of S, as the file formats number them; fewer where S ends before Last,
// empty where it ends before First.
std::string Columns(const std::string& s, int first, int last);
// The character in that column, a space beyond the end of S.
char Column(const std::string& s, int column);
// S cut to N characters, or padded with spaces to exactly N.
std::string FitText(const std::string& s, int n);
// S in a field of Width: (d div 2) fill characters before it and the rest after it.
std::string CenterText(const std::string& s, int width, char fill);
std::string RepeatChar(int n, char c);
// Trailing spaces first, then leading ones; only the space character counts.
std::string TrimSpaces(const std::string& s);
// "a".."z" to capitals; every other byte, letters above 127 included, stays.
std::string UpperText(const std::string& s);
std::string RemoveChar(const std::string& s, char c);
// Every occurrence of Find, also those a replacement makes, replaced; all three cut to 80
// characters first and the result kept within 80. Repl must not contain Find.
std::string ReplaceAll(const std::string& s, const std::string& find, const std::string& repl);
// A signed decimal at the start of the trimmed first 20 characters; 0 for anything else.
std::int32_t TextToInt(const std::string& s);
// The last two digits of N + 1000: "05" for 5, "23" for 123.
std::string TwoDigits(int n);
// Whether any command-line parameter equals Option, letter case ignored.
bool HasOption(const std::string& option);

}  // namespace ui
