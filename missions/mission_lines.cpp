#include "missions/mission_lines.h"

#include "ui/text.h"

bool HasKeyword(const std::string& line, std::string_view keyword) {
  return UpperText(line).find(keyword) != std::string::npos;
}

bool IsPlayerLine(const std::string& line) {
  return HasKeyword(line, "CONTROLLER 128") || HasKeyword(line, "CONTROLLER $80");
}

bool IsBareKeyword(const std::string& line, std::string_view keyword) { return TrimSpaces(UpperText(line)) == keyword; }

std::string TypeText(const std::string& line) {
  const std::string upper = UpperText(line);
  const std::size_t at = upper.find("TYPE");
  if (at == std::string::npos) return {};
  const std::size_t from = std::min(at + 5, upper.size());
  return TrimSpaces(ReplaceAll(upper.substr(from), ".PT", ""));
}
