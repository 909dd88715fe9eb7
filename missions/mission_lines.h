// The few lines of the game's mission script the editor understands. Keywords are found
// anywhere in a line, whatever the letter case of the line.
#pragma once

#include <string>
#include <string_view>

bool HasKeyword(const std::string& line, std::string_view keyword);
// "CONTROLLER 128" or "CONTROLLER $80": the object before it is the player's.
bool IsPlayerLine(const std::string& line);
// A line that is the keyword alone, letter case and surrounding spaces aside.
bool IsBareKeyword(const std::string& line, std::string_view keyword);
// What follows "TYPE" and the one character after it, every ".PT" removed, trimmed, in capitals.
std::string TypeText(const std::string& line);
