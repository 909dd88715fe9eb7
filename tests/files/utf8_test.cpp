// UTF-8 beside the UTF-16 of Windows' wide calls, on every host: the user's text on Windows is
// UTF-8, and every name the host can give must come back from it as it was.
#include "platform/files/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8Test, Utf8OfEachLength) {
  const std::pair<char32_t, std::string> cases[] = {
      {U'A', "A"},
      {U'\u00E9', "\xC3\xA9"},
      {U'\u2591', "\xE2\x96\x91"},
      {U'\U0001F600', "\xF0\x9F\x98\x80"},
  };
  for (const auto& [codePoint, expected] : cases) {
    std::string bytes = "x";
    dos::AppendUtf8(bytes, codePoint);
    EXPECT_EQ(bytes, "x" + expected);
  }
}

// The UTF-16 units are spelt out one by one, as Windows has them, whatever the width of this
// host's wchar_t.
TEST(Utf8Test, Utf16GoesToUtf8AndBackUnchanged) {
  struct Case {
    std::wstring wide;
    std::string utf8;
  };
  const Case cases[] = {
      {L"KYR", "KYR"},
      {L"P\u00E4sse", "P\xC3\xA4sse"},
      {L"\u0414\u043C\u0438\u0442\u0440\u0438\u0439 KYR", "\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9 KYR"},
      {L"\u20AC", "\xE2\x82\xAC"},
      {{wchar_t{0xD83D}, wchar_t{0xDE00}, L'.', L'M'}, "\xF0\x9F\x98\x80.M"},
      // Halves of a pair alone, which a Windows name may hold: each its own three bytes.
      {{L'A', wchar_t{0xD83D}, L'B'}, "A\xED\xA0\xBD" "B"},
      {{wchar_t{0xDE00}}, "\xED\xB8\x80"},
      {{wchar_t{0xDE00}, wchar_t{0xD83D}}, "\xED\xB8\x80\xED\xA0\xBD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(dos::Utf8FromWide(c.wide), c.utf8);
    EXPECT_EQ(dos::Utf8ToWide(c.utf8), c.wide);
  }
}

TEST(Utf8Test, BytesThatAreNoUtf8AreTheReplacementCharacter) {
  const std::pair<std::string, std::wstring> cases[] = {
      {"A\x80" "B", L"A\uFFFDB"},                        // a continuation byte alone
      {"\xE2\x96", L"\uFFFD\uFFFD"},                     // cut short at the end
      {"\xE2" "A", L"\uFFFDA"},                           // cut short by the next character
      {"\xC0\xAF", L"\uFFFD\uFFFD"},                     // '/' in two bytes, overlong
      {"\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\xFF\xFE", L"\uFFFD\uFFFD"},                     // no UTF-8 byte at all
  };
  for (const auto& [bytes, wide] : cases) {
    SCOPED_TRACE(bytes);
    EXPECT_EQ(dos::Utf8ToWide(bytes), wide);
  }
}

}  // namespace
