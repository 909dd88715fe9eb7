#include "platform/files/utf8.h"

#include <cstdint>

namespace dos {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstOutsideBasicPlane = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

constexpr bool IsHighSurrogate(char32_t unit) { return unit >= kFirstSurrogate && unit < kFirstLowSurrogate; }
constexpr bool IsLowSurrogate(char32_t unit) { return unit >= kFirstLowSurrogate && unit <= kLastSurrogate; }
constexpr bool IsContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// What the first byte of a character of UTF-8 says: how many bytes it takes, the bits it holds,
// and the smallest number that needs that many (a smaller one is an overlong form). 0 bytes for
// a byte that starts none.
struct Lead {
  std::size_t count;
  char32_t bits;
  char32_t smallest;
};

constexpr Lead LeadOf(std::uint8_t byte) {
  if (byte < 0x80) return {1, byte, 0};
  if ((byte & 0xE0) == 0xC0) return {2, byte & 0x1Fu, 0x80};
  if ((byte & 0xF0) == 0xE0) return {3, byte & 0x0Fu, 0x800};
  if ((byte & 0xF8) == 0xF0) return {4, byte & 0x07u, kFirstOutsideBasicPlane};
  return {0, 0, 0};
}

// The character that starts at text[at] and how many bytes it takes; a sequence that is no
// character of UTF-8 (a stray continuation byte, one cut short, an overlong form, a number past
// the last code point) is the replacement character, for its first byte alone.
char32_t DecodeAt(std::string_view text, std::size_t at, std::size_t& length) {
  const Lead lead = LeadOf(static_cast<std::uint8_t>(text[at]));
  length = 1;
  if (lead.count == 0 || at + lead.count > text.size()) return kReplacement;
  char32_t codePoint = lead.bits;
  for (std::size_t i = 1; i < lead.count; ++i) {
    const auto byte = static_cast<std::uint8_t>(text[at + i]);
    if (!IsContinuation(byte)) return kReplacement;
    codePoint = codePoint << 6 | (byte & 0x3Fu);
  }
  if (codePoint < lead.smallest || codePoint > kLastCodePoint) return kReplacement;
  length = lead.count;
  return codePoint;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t codePoint) {
  const auto byte = [&out](char32_t bits) { out += static_cast<char>(bits); };
  if (codePoint < 0x80) {
    byte(codePoint);
  } else if (codePoint < 0x800) {
    byte(0xC0 | codePoint >> 6);
    byte(0x80 | (codePoint & 0x3F));
  } else if (codePoint < kFirstOutsideBasicPlane) {
    byte(0xE0 | codePoint >> 12);
    byte(0x80 | (codePoint >> 6 & 0x3F));
    byte(0x80 | (codePoint & 0x3F));
  } else {
    byte(0xF0 | codePoint >> 18);
    byte(0x80 | (codePoint >> 12 & 0x3F));
    byte(0x80 | (codePoint >> 6 & 0x3F));
    byte(0x80 | (codePoint & 0x3F));
  }
}

std::string Utf8FromWide(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto unit = static_cast<char32_t>(text[i]);
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(static_cast<char32_t>(text[i + 1]))) {
      const auto low = static_cast<char32_t>(text[++i]);
      AppendUtf8(out, kFirstOutsideBasicPlane + ((unit - kFirstSurrogate) << 10 | (low - kFirstLowSurrogate)));
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

std::wstring Utf8ToWide(std::string_view text) {
  std::wstring out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 0;
    const char32_t codePoint = DecodeAt(text, at, length);
    at += length;
    if (codePoint < kFirstOutsideBasicPlane) {
      out += static_cast<wchar_t>(codePoint);
    } else {
      const char32_t above = codePoint - kFirstOutsideBasicPlane;
      out += static_cast<wchar_t>(kFirstSurrogate + (above >> 10));
      out += static_cast<wchar_t>(kFirstLowSurrogate + (above & 0x3FF));
    }
  }
  return out;
}

}  // namespace dos
