#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos/scan_codes.h"
#include "tests/support/case_names.h"

namespace {

using dos::KeyDecoder;
using dos::KeyPress;
using dos::MouseButton;
using dos::MouseEvent;
using Keys = dos::TerminalInputs;

constexpr KeyPress kEsc{27, 0};
constexpr KeyPress Key(char c) { return {static_cast<std::uint8_t>(c), 0}; }
constexpr KeyPress Extended(std::uint8_t scan) { return {0, scan}; }
namespace scan = dos::scan;
constexpr KeyPress kUp = Extended(scan::kUp), kDown = Extended(scan::kDown), kLeft = Extended(scan::kLeft),
                   kRight = Extended(scan::kRight);
constexpr KeyPress kHome = Extended(scan::kHome), kEnd = Extended(scan::kEnd), kPgUp = Extended(scan::kPgUp),
                   kPgDn = Extended(scan::kPgDn);
constexpr KeyPress kIns = Extended(scan::kIns), kDel = Extended(scan::kDel);
constexpr KeyPress F(int n) { return Extended(static_cast<std::uint8_t>(scan::kF1 - 1 + n)); }
constexpr KeyPress Alt(std::uint8_t scan) { return Extended(scan); }
constexpr MouseEvent Left(int column, int row) { return {MouseButton::kLeft, column, row}; }
constexpr MouseEvent Middle(int column, int row) { return {MouseButton::kMiddle, column, row}; }
constexpr MouseEvent Right(int column, int row) { return {MouseButton::kRight, column, row}; }
constexpr MouseEvent WheelUp(int column, int row) { return {MouseButton::kWheelUp, column, row}; }
constexpr MouseEvent WheelDown(int column, int row) { return {MouseButton::kWheelDown, column, row}; }

struct SequenceCase {
  const char* name;
  std::string bytes;
  Keys keys;
};

const SequenceCase kSequences[] = {
    {"xterm arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {kUp, kDown, kRight, kLeft}},
    {"application arrows", "\x1bOA\x1bOB\x1bOC\x1bOD", {kUp, kDown, kRight, kLeft}},
    {"home and end", "\x1b[H\x1b[F\x1bOH\x1bOF", {kHome, kEnd, kHome, kEnd}},
    {"VT220 keys",
     "\x1b[1~\x1b[2~\x1b[3~\x1b[4~\x1b[5~\x1b[6~\x1b[7~\x1b[8~",
     {kHome, kIns, kDel, kEnd, kPgUp, kPgDn, kHome, kEnd}},
    {"F1-F4 SS3", "\x1bOP\x1bOQ\x1bOR\x1bOS", {F(1), F(2), F(3), F(4)}},
    {"F1-F5 tilde", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~", {F(1), F(2), F(3), F(4), F(5)}},
    {"F6-F10 tilde", "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", {F(6), F(7), F(8), F(9), F(10)}},
    {"Linux console F1-F5", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {F(1), F(2), F(3), F(4), F(5)}},
    {"modifiers", "\x1b[1;5A\x1b[5;5~\x1b[1;2P\x1b[3;3~\x1bO5C", {kUp, kPgUp, F(1), kDel, kRight}},
    {"controls", "\r\n\x7f\b\t", {Key(13), Key(13), Key(8), Key(8), Key(9)}},
    {"letters and other controls",
     std::string("aZ \x01\x00", 5),
     {Key('a'), Key('Z'), Key(' '), Key(1)}},
    {"UTF-8 with a code page glyph",
     "\xC3\xA9\xE2\x96\x91\xE2\x95\x94\xC3\x9F",
     {Key('\x82'), Key('\xB0'), Key('\xC9'), Key('\xE1')}},
    {"UTF-8 without one", "\xE2\x82\xAC\xF0\x9F\x98\x80", {}},
    // ♪ ← ⌂: typed, they must not become Enter, Esc and Backspace
    {"pictures of controls are not controls", "\xE2\x99\xAA\xE2\x86\x90\xE2\x8C\x82", {}},
    {"invalid UTF-8", "\xFF\x80\xC0\xAF\xE0\x80\x80\xED\xA0\x80\xF4\x90\x80\x80", {}},
    {"broken UTF-8 then a letter",
     std::string("\xC3") + "A",
     {Key('A')}},
    {"unknown tilde keys", "\x1b[99~\x1b[200~\x1b[23~", {}},
    {"private forms", "\x1b[?1;2c\x1b[?25h\x1b[>0;1;2c", {}},
    {"unknown finals", "\x1bOz\x1b[[Z\x1b[1;5E\x1bO~", {}},
    {"overlong parameters", "\x1b[" + std::string(100, '1') + "~", {}},
    {"Alt with a letter or digit",
     "\x1bx\x1bX\x1bq\x1bm\x1b"
     "1\x1b"
     "7\x1b"
     "0",
     {Alt(45), Alt(45), Alt(16), Alt(50), Alt(120), Alt(126), Alt(129)}},
    {"ESC then a byte no key begins with",
     "\x1b-\x1b\r\x1b ",
     {kEsc, Key('-'), kEsc, Key(13), kEsc, Key(' ')}},
    {"ESC ESC", "\x1b\x1b[A", {kEsc, kUp}},
    {"sequence broken by a control", "\x1b[1\r\x1bO\t", {Key(13), Key(9)}},
    // The mouse: the SGR reports the program asks for, and the X10 ones of older terminals, whose
    // three bytes are the button, the column and the row, each 32 above its value.
    {"SGR presses, corner to corner",
     "\x1b[<0;1;1M\x1b[<1;80;25M\x1b[<2;40;12M",
     {Left(1, 1), Middle(80, 25), Right(40, 12)}},
    {"SGR wheel", "\x1b[<64;5;6M\x1b[<65;7;8M", {WheelUp(5, 6), WheelDown(7, 8)}},
    {"SGR releases, motion, modifiers, a tilted wheel and extra buttons are dropped",
     "\x1b[<0;1;1m\x1b[<64;1;1m\x1b[<32;1;1M\x1b[<35;2;2M\x1b[<4;1;1M\x1b[<8;1;1M\x1b[<16;1;1M\x1b[<80;1;1M"
     "\x1b[<66;1;1M\x1b[<67;1;1M\x1b[<128;1;1M\x1b[<3;1;1M",
     {}},
    {"SGR off the screen", "\x1b[<0;81;1M\x1b[<0;1;26M\x1b[<0;0;5M\x1b[<0;5;0M\x1b[<64;300;300M", {}},
    {"SGR broken",
     "\x1b[<0;1M\x1b[<0;1;1;1M\x1b[<;1;1M\x1b[<0;;1M\x1b[<0;1;M\x1b[<0;1;1X\x1b[<-1;1;1M\x1b[<0;+1;1M"
     "\x1b[<0:1;1M\x1b[<a\x1b[<99999999999;1;1M\x1b[<0;1;1" + std::string(40, '0') + "M",
     {}},
    {"SGR broken by a control", "\x1b[<0;5\r\x1b[<0;\t", {Key(13), Key(9)}},
    {"X10 presses and wheel",
     "\x1b[M !!\x1b[M\"p9\x1b[M!+,\x1b[M`+,\x1b[Ma+,",
     {Left(1, 1), Right(80, 25), Middle(11, 12), WheelUp(11, 12), WheelDown(11, 12)}},
    {"X10 releases, modifiers and cells off the screen are dropped",
     "\x1b[M#!!\x1b[M$!!\x1b[M0!!\x1b[M@!!\x1b[M q!\x1b[M !:\x1b[M \xff\xff",
     {}},
    {"X10 broken by a control", "\x1b[M \r\x1b[M!!\x1b[A", {Key(13), kUp}},
    {"mouse among keys",
     "a\x1b[A\x1b[<0;3;4M\x1b[Bb\x1b[M !!c\x1b[<65;1;2M\xC3\xA9",
     {Key('a'), kUp, Left(3, 4), kDown, Key('b'), Left(1, 1), Key('c'), WheelDown(1, 2), Key('\x82')}},
};

class SequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(SequenceTest, WholeAndByteByByte) {
  const SequenceCase& c = GetParam();
  // A letter after the case proves that nothing of it was swallowed or left pending.
  Keys expected = c.keys;
  expected.push_back(Key('z'));

  KeyDecoder whole;
  EXPECT_EQ(whole.Feed(c.bytes + "z", 0), expected);
  EXPECT_EQ(whole.Deadline(), std::nullopt);

  KeyDecoder split;
  Keys keys;
  for (const char byte : c.bytes + "z") {
    const Keys some = split.Feed(std::string(1, byte), 10);
    keys.insert(keys.end(), some.begin(), some.end());
  }
  EXPECT_EQ(keys, expected);
}

INSTANTIATE_TEST_SUITE_P(KeyDecoder, SequenceTest, ::testing::ValuesIn(kSequences), test::NamedCase());

TEST(KeyDecoderTest, LoneEscIsTheEscKeyOnceTheDelayPasses) {
  KeyDecoder decoder;
  EXPECT_EQ(decoder.Feed("\x1b", 1000), Keys{});
  EXPECT_EQ(decoder.Deadline(), 1050);
  EXPECT_EQ(decoder.Expire(1049), Keys{});
  EXPECT_EQ(decoder.Expire(1050), Keys{kEsc});
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
  EXPECT_EQ(decoder.Expire(2000), Keys{});
}

TEST(KeyDecoderTest, EscapeDelayDecidesBetweenEscAndASequence) {
  KeyDecoder quick;
  EXPECT_EQ(quick.Feed("\x1b", 0), Keys{});
  EXPECT_EQ(quick.Feed("[A", 49), Keys{kUp});

  KeyDecoder late;
  EXPECT_EQ(late.Feed("\x1b", 0), Keys{});
  EXPECT_EQ(late.Feed("[A", 50), (Keys{kEsc, Key('['), Key('A')}));

  KeyDecoder patient(300);
  EXPECT_EQ(patient.Feed("\x1b", 0), Keys{});
  EXPECT_EQ(patient.Deadline(), 300);
  EXPECT_EQ(patient.Feed("OB", 299), Keys{kDown});

  // An escape delay longer than the time a sequence has to complete: the rest of the sequence,
  // even a byte at a time, arriving after half a second still makes the key.
  KeyDecoder slow(976);
  EXPECT_EQ(slow.Feed("\x1b", 0), Keys{});
  EXPECT_EQ(slow.Feed("[", 504), Keys{});
  EXPECT_EQ(slow.Deadline(), 1004);
  EXPECT_EQ(slow.Feed("A", 504), Keys{kUp});

  KeyDecoder immediate(0);
  EXPECT_EQ(immediate.Feed("\x1b", 0), Keys{kEsc});
  EXPECT_EQ(immediate.Feed("\x1b[D", 0),
            Keys{kLeft});  // what arrives together still belongs together
}

TEST(KeyDecoderTest, AltIsEscAndALetterWithinTheEscapeDelay) {
  KeyDecoder decoder;
  EXPECT_EQ(decoder.Feed("\x1b", 0), Keys{});
  EXPECT_EQ(decoder.Feed("x", 49), Keys{Alt(45)});
  EXPECT_EQ(decoder.Feed("\x1b", 100), Keys{});
  EXPECT_EQ(decoder.Feed("x", 150), (Keys{kEsc, Key('x')}));
  // ESC O begins a sequence too; when none follows, it was Alt with O.
  EXPECT_EQ(decoder.Feed("\x1bO", 200), Keys{});
  EXPECT_EQ(decoder.Expire(699), Keys{});
  EXPECT_EQ(decoder.Expire(700), Keys{Alt(24)});
}

TEST(KeyDecoderTest, IncompleteSequenceIsDroppedAfterHalfASecond) {
  KeyDecoder decoder;
  EXPECT_EQ(decoder.Feed("\x1b[1;5", 0), Keys{});
  EXPECT_EQ(decoder.Deadline(), 500);
  EXPECT_EQ(decoder.Feed("A", 499), Keys{kUp});

  EXPECT_EQ(decoder.Feed("\x1b[1;", 1000), Keys{});
  EXPECT_EQ(decoder.Expire(1500), Keys{});
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
  EXPECT_EQ(decoder.Feed("5A", 1600), (Keys{Key('5'), Key('A')}));
}

// A report cut by the reads completes within the time a sequence has, and goes whole without it.
TEST(KeyDecoderTest, AMouseReportSplitAcrossReads) {
  KeyDecoder decoder;
  EXPECT_EQ(decoder.Feed("\x1b[<0;1", 0), Keys{});
  EXPECT_EQ(decoder.Feed("2;", 200), Keys{});
  EXPECT_EQ(decoder.Feed("7M\x1b[M", 499), Keys{Left(12, 7)});
  EXPECT_EQ(decoder.Feed(" ", 600), Keys{});
  EXPECT_EQ(decoder.Feed("!\"", 700), Keys{Left(1, 2)});

  EXPECT_EQ(decoder.Feed("\x1b[<0;12;7", 1000), Keys{});
  EXPECT_EQ(decoder.Expire(1500), Keys{});
  EXPECT_EQ(decoder.Feed("\x1b[M !", 2000), Keys{});
  EXPECT_EQ(decoder.Expire(2500), Keys{});
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
}

TEST(KeyDecoderTest, IncompleteUtf8IsDroppedAfterHalfASecond) {
  KeyDecoder decoder;
  EXPECT_EQ(decoder.Feed("\xE2\x96", 0), Keys{});
  EXPECT_EQ(decoder.Deadline(), 500);
  EXPECT_EQ(decoder.Feed("\x92", 100), Keys{Key('\xB1')});

  EXPECT_EQ(decoder.Feed("\xE2\x96", 1000), Keys{});
  EXPECT_EQ(decoder.Feed("\x92"
                         "a",
                         1500),
            Keys{Key('a')});
}

}  // namespace
