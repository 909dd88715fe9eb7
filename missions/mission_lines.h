// The few lines of the game's mission script the editor understands. Keywords are found
// anywhere in a line, whatever the letter case of the line.
#pragma once

#include <string>
#include <string_view>

namespace missions {

[[nodiscard]] bool HasKeyword(std::string_view line, std::string_view keyword);
// "CONTROLLER 128" or "CONTROLLER $80": the object before it is the player's.
[[nodiscard]] bool IsPlayerLine(std::string_view line);
// What a line is to the search of the player's aircraft: a player line, else one that has
// "TYPE" in it, else neither.
enum class PlayerSearchLine { Other, Type, Player };
[[nodiscard]] PlayerSearchLine KindForPlayerSearch(std::string_view line);
// A line that is the keyword alone, letter case and surrounding spaces aside.
[[nodiscard]] bool IsBareKeyword(std::string_view line, std::string_view keyword);
// Where "TYPE" starts in the line, in any letter case; npos when it is not there.
[[nodiscard]] std::size_t TypeKeywordAt(std::string_view line);
// What follows "TYPE" and the one character after it, every ".PT" removed, trimmed, in capitals.
[[nodiscard]] std::string TypeText(std::string_view line);

// A line of a mission read whole, for a rewrite that must keep it: the part of it every reader
// of missions sees, its first 255 characters, where the keywords are looked for.
[[nodiscard]] std::string_view SeenPart(const std::string& line);

}  // namespace missions
