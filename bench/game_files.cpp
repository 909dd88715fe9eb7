#include "bench/game_files.h"

#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tools/pilot_file_bytes.h"

namespace bench {

namespace {

constexpr std::array<const char*, 4> kCampaigns{"KAM", "EBL", "RCH", "ZED"};
constexpr std::array<const char*, 5> kOtherCodes{"MIG29", "SU27", "F18", "A10", "B52"};
constexpr int kHeaderLines = 6;
constexpr int kObjectLines = 8;

std::string ThreeDigits(int n) { return std::to_string(1000 + n).substr(1); }

void AddObject(std::vector<std::string>& lines, int object, const std::string& code, bool player) {
  lines.push_back("OBJECT " + std::to_string(object));
  lines.push_back("  TYPE " + code + ".PT");
  lines.push_back("  POSITION " + std::to_string(1000 * object) + " " + std::to_string(2000 + 7 * object) + " 0");
  lines.push_back("  HEADING " + std::to_string((object * 37) % 360));
  lines.push_back("  SPEED 450");
  lines.push_back("  WAYPOINT " + std::to_string(object) + " 12500 30000 8000");
  lines.push_back(player ? "  CONTROLLER 128" : "  CONTROLLER 3");
  lines.push_back("END");
}

}  // namespace

void WritePilots(const std::filesystem::path& dir, int count) {
  for (int i = 0; i < count; ++i) {
    const pilots::PilotFile pilot{ThreeDigits(i),
                                  "Pilot " + std::to_string((i * 37) % count),
                                  kCampaigns[static_cast<std::size_t>(i) % kCampaigns.size()],
                                  static_cast<std::uint8_t>(i % 6),
                                  static_cast<std::uint8_t>(i % 40),
                                  static_cast<std::uint8_t>(i % 12)};
    WriteBytes(dir / pilots::PilotFileName(pilot), pilots::PilotFileBytes(pilot));
  }
}

std::vector<std::string> MissionLines(int lineCount, const std::string& playerCode) {
  std::vector<std::string> lines{"TEXTFORMAT", "brief", "; custom mission", "THEATRE 2", "TIME 06:30", ""};
  const int objects = (lineCount - kHeaderLines) / kObjectLines;
  for (int object = 1; object <= objects; ++object) {
    const bool player = object == (objects + 1) / 2;
    AddObject(lines, object, player ? playerCode : kOtherCodes[static_cast<std::size_t>(object) % kOtherCodes.size()],
              player);
  }
  while (static_cast<int>(lines.size()) < lineCount) lines.push_back("; end of objects");
  return lines;
}

std::string DosText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace bench
