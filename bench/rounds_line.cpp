#include "bench/rounds_line.h"

#include <cstdlib>

#include "bench/figure_table.h"

namespace bench {

namespace {

constexpr std::size_t kLabelColumn = 16;

// Reads a number at text and moves past it and the character that must follow it.
bool Take(const char*& text, double& value, char after) {
  char* end = nullptr;
  value = std::strtod(text, &end);
  if (end == text || *end != after) return false;
  text = end + 1;
  return true;
}

}  // namespace

std::string RoundsLine(std::string_view label, const Spread& spread, std::string_view unit) {
  std::string line = std::string(label) + ":";
  if (line.size() < kLabelColumn) line.resize(kLabelColumn, ' ');
  line += Printed("%.3f (%.3f-%.3f)", spread.median, spread.low, spread.high);
  if (!unit.empty()) line += " " + std::string(unit);
  return line;
}

std::string ComparedLines(std::string_view label, const Compared& compared, double scale, std::string_view unit) {
  return RoundsLine(label, Scaled(compared.program, scale), unit) + "\n" +
         RoundsLine("minimal reader", Scaled(compared.reference, scale), unit) + "\n" +
         RoundsLine("ratio", compared.ratio, "") + "\n";
}

std::optional<ReadLine> ReadRoundsLine(std::string_view line, std::string_view label) {
  if (!line.starts_with(label) || line.size() <= label.size() || line[label.size()] != ':') return std::nullopt;
  const std::string rest(line.substr(label.size() + 1));
  const char* text = rest.c_str();
  ReadLine read;
  // strtod passes the blanks before a number; the quartiles are joined by a dash.
  if (!Take(text, read.spread.median, ' ') || *text++ != '(' || !Take(text, read.spread.low, '-') ||
      !Take(text, read.spread.high, ')')) {
    return std::nullopt;
  }
  if (*text == ' ') ++text;
  read.unit = text;
  return read;
}

}  // namespace bench
