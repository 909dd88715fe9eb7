// The game files the benchmark runs on, made by the benchmark itself.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// count pilot files PLT000.P, PLT001.P, ..., named out of their identifiers' order.
void WritePilots(const std::filesystem::path& dir, int count);

// A custom mission of exactly lineCount lines in the game's shape: a header, then objects of a
// type line, a few settings and a controller line; the player flies playerCode in the middle one.
std::vector<std::string> MissionLines(int lineCount, const std::string& playerCode);

// Each line followed by a DOS line end.
std::string DosText(const std::vector<std::string>& lines);

void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
std::string ReadBytes(const std::filesystem::path& path);

}  // namespace bench
