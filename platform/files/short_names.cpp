#include "platform/files/short_names.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/files/dos_names.h"

namespace dos {

namespace {

constexpr std::size_t kBaseLength = 8;
constexpr std::size_t kExtensionLength = 3;
constexpr std::string_view kPunctuation = "!#$%&'()-@^_`{}~";

constexpr bool IsNameChar(char c) {
  const auto code = static_cast<unsigned char>(c);
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || code >= 128 ||
         kPunctuation.find(c) != std::string_view::npos;
}

constexpr bool IsPart(std::string_view part, std::size_t maxLength) {
  return !part.empty() && part.size() <= maxLength && std::ranges::all_of(part, IsNameChar);
}

// One field of the fields form, from the start of part: what does not fit is dropped, as DOS does.
void FillField(std::string_view part, char* field, std::size_t length) {
  for (std::size_t i = 0; i < length && i < part.size(); ++i) {
    if (part[i] == '*') {
      std::fill(field + i, field + length, '?');
      return;
    }
    field[i] = part[i];
  }
}

}  // namespace

bool IsShortName(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return IsPart(name, kBaseLength);
  return IsPart(name.substr(0, dot), kBaseLength) && IsPart(name.substr(dot + 1), kExtensionLength);
}

NameFields ToFields(std::string_view text) {
  const std::string upper = UpperAscii(text);
  const std::string_view name = upper;
  NameFields fields;
  fields.fill(' ');
  const std::size_t dot = name.find('.');
  FillField(name.substr(0, dot), fields.data(), kBaseLength);
  if (dot != std::string_view::npos) {
    FillField(name.substr(dot + 1), fields.data() + kBaseLength, kExtensionLength);
  }
  return fields;
}

bool FieldsMatch(const NameFields& pattern, const NameFields& name) {
  return std::ranges::equal(pattern, name, [](char p, char n) { return p == '?' || p == n; });
}

}  // namespace dos
