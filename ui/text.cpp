#include "ui/text.h"

#include <algorithm>
#include <cstdint>

#include "platform/dos/runtime.h"

namespace {

constexpr std::size_t kReplaceLimit = 80;
constexpr std::size_t kNumberPrefix = 20;

std::string CutText(std::string s, std::size_t limit) {
  if (s.size() > limit) s.resize(limit);
  return s;
}

bool IsNumberChar(char c) { return c == '-' || (c >= '0' && c <= '9'); }

}  // namespace

std::string Columns(const std::string& s, int first, int last) {
  const auto from = static_cast<std::size_t>(std::max(first, 1) - 1);
  if (last < first || from >= s.size()) return {};
  return s.substr(from, static_cast<std::size_t>(last) - from);
}

char Column(const std::string& s, int column) {
  return column >= 1 && static_cast<std::size_t>(column) <= s.size() ? s[static_cast<std::size_t>(column - 1)] : ' ';
}

std::string FitText(const std::string& s, int n) {
  const auto width = static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(kMaxText)));
  std::string result = s.substr(0, width);
  result.resize(width, ' ');
  return result;
}

std::string CenterText(const std::string& s, int width, char fill) {
  const int d = std::max(width - static_cast<int>(s.size()), 0);
  return CutText(RepeatChar(d / 2, fill) + s + RepeatChar((d + 1) / 2, fill), kMaxText);
}

std::string RepeatChar(int n, char c) {
  return std::string(static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(kMaxText))), c);
}

std::string TrimSpaces(const std::string& s) {
  const std::size_t last = s.find_last_not_of(' ');
  if (last == std::string::npos) return {};
  const std::size_t first = s.find_first_not_of(' ');
  return s.substr(first, last - first + 1);
}

std::string UpperText(const std::string& s) {
  std::string result = s;
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

std::string RemoveChar(const std::string& s, char c) {
  std::string result = s;
  std::erase(result, c);
  return result;
}

std::string ReplaceAll(const std::string& s, const std::string& find, const std::string& repl) {
  std::string text = CutText(s, kReplaceLimit);
  const std::string what = CutText(find, kReplaceLimit);
  const std::string with = CutText(repl, kReplaceLimit);
  if (what.empty()) return text;
  // The search starts over after every replacement, so runs that a replacement creates are
  // caught too: two spaces to one folds any run of spaces.
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what)) {
    text = CutText(text.substr(0, p) + with + text.substr(p + what.size()), kReplaceLimit);
  }
  return text;
}

std::int32_t TextToInt(const std::string& s) {
  const std::string text = TrimSpaces(CutText(s, kNumberPrefix));
  const auto end = std::find_if_not(text.begin(), text.end(), IsNumberChar);
  const std::string run(text.begin(), end);
  const bool negative = !run.empty() && run[0] == '-';
  const std::string digits = negative ? run.substr(1) : run;
  if (digits.empty() || digits.find('-') != std::string::npos) return 0;
  std::int64_t value = 0;
  for (const char c : digits) {
    value = value * 10 + (c - '0');
    if (value > 2147483648LL) return 0;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return 0;
  return static_cast<std::int32_t>(value);
}

std::string TwoDigits(int n) {
  std::string text = std::to_string(n + 1000);
  if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
  return text.substr(2, 2);
}

bool HasOption(const std::string& option) {
  const std::string wanted = UpperText(option);
  for (int i = 1; i <= dos::ParamCount(); ++i) {
    if (UpperText(dos::ParamStr(i)) == wanted) return true;
  }
  return false;
}
