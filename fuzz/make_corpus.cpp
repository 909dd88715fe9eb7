// Writes the seed corpus of every fuzz target: small files of the project's own, each a typical
// or a borderline case of its parser, in the target's input layout. Files it did not write,
// such as the regression seeds of findings, stay.
//   vazizir-fuzz-corpus fuzz/corpus
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "support/dos_text.h"
#include "support/file_bytes.h"
#include "support/mission_file.h"

namespace {

using Seeds = std::vector<std::string>;
using support::DosText;

std::string Byte(int value) { return std::string(1, static_cast<char>(value)); }

const std::string kPlayer = support::PlayerMission("F16");
const std::string kBriefing = DosText(support::BriefingLines(
    {"ESCORT - Escort  the   bombers", "  over the pass  ", "third line", "fourth line"}, {".center"}));

Seeds MissionLines() {
  return {Byte(3) + "  TYPE F16.PT", Byte(3) + "type:f16.pt.pt", Byte(3) + "  TYPE", Byte(5) + "  controller 128",
          Byte(6) + "CONTROLLER $80 ; player", Byte(0) + "; TextFormat 2", Byte(4) + "  selectplane  ",
          Byte(1) + ".Section 1", Byte(3) + "TYPE " + std::string(120, 'x') + ".PT"};
}

Seeds MissionScan() {
  return {
      fuzz::JoinPieces({kPlayer, kBriefing}),
      fuzz::JoinPieces({kPlayer}),
      fuzz::JoinPieces({"\r\n\r\n" + kPlayer, "", DosText({"OBJECT 1", "  TYPE F16.PT", "  CONTROLLER 128"}),
                        DosText({".SECTION 1"}), kPlayer, kBriefing, "   \r\n" + kPlayer, "",
                        DosText({"; TextFormat", "TYPE SU27", "controller $80"}), DosText({".SECTION 1", ".SECTION 2"}),
                        DosText({"TEXTFORMAT", "TYPE", "CONTROLLER 128"}), "", DosText({"TEXTFORMAT"}), "",
                        "TEXTFORMAT\nTYPE F18.PT\rCONTROLLER 128\x1aTYPE F16", ".SECTION 1\n\x1a"}),
  };
}

Seeds Briefing() {
  return {kBriefing,
          DosText({".SECTION 1"}),
          DosText({".SECTION 1", ".SECTION 2", "text"}),
          DosText({"title", ".section 1", "one", "", "three"}),
          ".SECTION 1\rCR only\nLF only\r\nboth\x1a after the end",
          DosText({".SECTION 1", std::string(300, 'w'), "  a    b  "}),
          ""};
}

Seeds AircraftChange() {
  const std::string body = DosText({"OBJECT 1", "  TYPE MIG29.PT", "  CONTROLLER 3", "OBJECT 2", "    Type F16.PT ; old",
                                    "  CONTROLLER 128", "END"});
  std::vector<std::string> far{"TYPE F16.PT"};
  for (int i = 1; i <= 13; ++i) far.push_back("  WAYPOINT " + std::to_string(i));
  far.push_back("SELECTPLANE");
  far.push_back("CONTROLLER 128");
  return {Byte(1) + body,
          Byte(0) + body,
          Byte(1) + DosText({"SELECTPLANE", "type:F16", "  selectplane  ", "SELECTPLANE 2", "controller $80"}),
          Byte(1) + DosText(far),
          Byte(0) + DosText({"TYPE YAK141.PT", "CONTROLLER 128"}),
          Byte(1) + "TYPE F16.PT\rCONTROLLER 128\n" + std::string(300, 'c') + "\r\n\r\nEND"};
}

std::string Block(std::string bytes) {
  bytes.resize(50, '\0');
  return bytes;
}

std::string Campaign(const std::string& code, int status, int mission) {
  std::string block = Block(code);
  block[32] = static_cast<char>(status);
  block[35] = static_cast<char>(mission);
  return block;
}

Seeds RosterLine() {
  return {"001" + Block("\x01Maverick") + Campaign("KKK", 1, 4) + Block(""),
          "ACE" + Block("\x01" + std::string(40, 'N')) + Campaign("RED", 3, 99) + Block("\x02"),
          "-$!" + Block("") + Campaign("", 0, 0) + Block("\xFF"),
          "009" + Block("\x01Ice") + Campaign("E01", 4, 255) + Block("\x09")};
}

std::string PilotPiece(const std::string& id, int size, const std::string& blocks) {
  return id + Byte(size) + blocks;
}

Seeds PilotScan() {
  const std::string one = Block("\x01Maverick") + Campaign("KKK", 1, 4) + Block("");
  const std::string two = Block("\x01Goose") + Campaign("KKK", 2, 7) + Block("\x03");
  const std::string three = Block("\x01Iceman") + Campaign("RED", 4, 12) + Block("\x01");
  return {fuzz::JoinPieces({PilotPiece(Byte(0) + Byte(0) + Byte(1), 255, one)}),
          fuzz::JoinPieces({PilotPiece(Byte(0) + Byte(0) + Byte(1), 255, one), PilotPiece(Byte(0) + Byte(0) + Byte(2), 255, two),
                            PilotPiece("ACE", 255, three + "tail")}),
          fuzz::JoinPieces({PilotPiece(Byte(0) + Byte(0) + Byte(1), 255, one), PilotPiece(Byte(0) + Byte(0) + Byte(3), 16, two)}),
          fuzz::JoinPieces({PilotPiece(Byte(0) + Byte(0) + Byte(4), 0, "")})};
}

std::string Record(const std::string& pilot, const std::string& mission, int line, int resume) {
  std::string record = Byte(static_cast<int>(pilot.size())) + pilot;
  record.resize(4, '\0');
  record += Byte(static_cast<int>(mission.size())) + mission;
  record.resize(13, '\0');
  return record + Byte(line) + Byte(resume);
}

Seeds Settings() {
  return {Record("001", "STRIKE", 2, 1), Record("---", "*", 1, 0), Record("", "", 0, 0),
          Byte(9) + "ABC" + Byte(200) + "LONGNAME" + Byte(7) + Byte(255), Record("ACE", "NIGHT", 5, 0).substr(0, 10),
          Record("ACE", "NIGHT", 5, 0) + "trailing bytes"};
}

std::string Burst(int wait, const std::string& bytes) { return Byte(wait) + Byte(static_cast<int>(bytes.size())) + bytes; }

Seeds KeyDecoder() {
  const std::string delay = Byte(13);
  return {delay + Burst(0, "abc\r\x7f\x08") + Burst(10, "\x1b") + Burst(20, ""),
          delay + Burst(0, "\x1b[A\x1b[B\x1bOC\x1b[1;5D\x1b[H\x1b[F"),
          delay + Burst(0, "\x1b[2~\x1b[3~\x1b[5~\x1b[6~\x1b[15~\x1b[24~\x1b[[A\x1bOP"),
          delay + Burst(0, "\xc3\xa9\xe2\x96\x88\xf0\x9f\x98\x80\xe2\x86\x90") + Burst(1, "\xc3") + Burst(200, ""),
          delay + Burst(0, "\x1b[<0;12;5M\x1b[?25h\x1b[") + Burst(130, "1;") + Burst(130, ""),
          Byte(0) + Burst(0, "\x1b") + Burst(0, "[A\x1b\x1b"),
          Byte(255) + Burst(0, "\x1b") + Burst(255, "x") + Burst(255, ""),
          delay + Burst(0, "\x1b[<0;12;5M\x1b[<0;12;5ma\x1b[<64;1;1M\x1b[<65;80;25M\x1b[<32;2;2M\x1b[<16;3;3M") +
              Burst(0, "\x1b[M !!\x1b[M#\xff\xff\x1b[<0;81;1M") + Burst(5, "\x1b[<2;4") + Burst(5, "0;9M")};
}

Seeds TextLines() {
  return {Byte(0) + "one\r\ntwo\nthree\rfour",
          Byte(0) + "CR LF at the end\r\n",
          Byte(0) + std::string(300, 'L') + "\r\nshort\r\n\x1a" "after the end",
          Byte(0x80) + "\r\nacross the boundary",
          Byte(0x81) + "\r\n\r\n",
          Byte(0xFF) + std::string(200, 'x') + "\ry",
          Byte(0),
          Byte(0) + "\x1a"};
}

Seeds HandOffLines() {
  return {"@ECHO OFF\r\nCALL KYR.BAT\r\n",
          "@ECHO OFF\r\nATTRIB +R VAZIZIR.TXT\r\nCALL EDIT VAZIZIR.TXT\r\nATTRIB -R VAZIZIR.TXT\r\n",
          "@ECHO OFF\r\nCALL EDIT C:\\VORSK\\KYR\\$(touch X) 'A'.M\r\nCALL EDIT",
          "call kyr.bat\nCALL KYR.BAT \r\r\nCALL EDIT \r\nATTRIB +H A.M\rCALL KYR.BAT\n",
          std::string("CALL EDIT A\0B.M\r\n\0\r\n", 20),
          ""};
}

Seeds CommandWords() {
  return {"vi", "  emacs\t-nw  ", "emacsclient -a ''", "'/opt/My Editor/edit' -w", "\"my \\\"editor\\\"\" --wait",
          "a\\ b c\\", "x'y z'\"w\"", "vi 'unclosed", "vi \"unclosed\\\"", "$EDITOR ~/x `id` *.m a;b", ""};
}

// A record, then a copy a piece: its name, a line feed, its bytes.
Seeds Restore() {
  const std::string record =
      "# a run\r\nABC.M  aircraft changed to F-16  (kept: 6 bytes, CRC-32 D83B5DAE)\r\nPLT001.P  deleted\r\n";
  return {fuzz::JoinPieces({record, "ABC.M\nbefore", "PLT001.P\npilot"}),
          fuzz::JoinPieces({"", "abc.m\nlower", "..\\..\\OUT.M\nout", "\\tmp\\ABS.M\nabs", "C:X.M\nx", "NUL.M\nn",
                            "README.TXT\nr", "LONGER-NAME.M\nl", "A.MT\nbriefing"}),
          fuzz::JoinPieces({"ABC.M  x  (kept: 2 bytes, CRC-32 0000000Z)\r\nABC.M  (none before)", "ABC.M\nab"})};
}

Seeds Autoexec() {
  return {"[sdl]\nfullscreen=false\n\n[autoexec]\n# mounts\nmount c ~/dos\nmount d /cdrom -t cdrom -label KYR\nc:\ncd kyr\nKYR\n",
          "[AUTOEXEC]\r\n@MOUNT C: \"/srv/my games\" -t dir\r\nmount -u c\r\nmount c games\r\ncd\\vorsk\\kyr\\..\r\n",
          "[autoexec]\nmount c C:\\DOS\nmount e \\\\nas\\dos -t floppy\nmount c ~sam\nmount c \"open\ne:\ncd e:\\x\n[dosbox]\n",
          "[autoexec]\nmount z /z\nmount c /a -t overlay\nmount -t cdrom -usecd 0 -ioctl d /mnt/cd\nd:\ncd ..\\..\\.\n",
          ""};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
    return 2;
  }
  const std::vector<std::pair<const char*, Seeds>> corpora = {
      {"mission_lines", MissionLines()}, {"mission_scan", MissionScan()}, {"briefing", Briefing()},
      {"aircraft_change", AircraftChange()}, {"roster_line", RosterLine()}, {"pilot_scan", PilotScan()},
      {"settings", Settings()}, {"key_decoder", KeyDecoder()}, {"text_lines", TextLines()},
      {"hand_off_lines", HandOffLines()}, {"command_words", CommandWords()}, {"restore", Restore()},
      {"autoexec", Autoexec()}};
  for (const auto& [name, seeds] : corpora) {
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / name;
    std::filesystem::create_directories(dir);
    for (std::size_t i = 0; i < seeds.size(); ++i) {
      support::WriteBytes(dir / ("seed-" + std::to_string(i + 1)), seeds[i]);
    }
  }
  return 0;
}
