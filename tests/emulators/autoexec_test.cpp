/*
 * Feeds configuration text to ReadAutoexec and checks the mounts it collects, then the drive and
 * the directories at which the prompt ends. A table of small texts covers the mounts, each row run
 * as its own test under POSIX or Windows path rules. The prompt tests follow longer scripts whose
 * lines build on each other, and the last test checks the word splitting by itself.
 */
#include "platform/emulators/autoexec.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using emulators::Autoexec;
using emulators::Mount;
using emulators::MountKind;
using emulators::PathRules;
using emulators::ReadAutoexec;

// The last field is the base for relative paths: under kPosix, games/dos becomes
// /home/pat/.dosbox/games/dos. With the empty home of kWindows, a leading ~ stays an ordinary
// directory name below that base.
const PathRules kPosix{false, "/home/pat", "/home/pat/.dosbox"};
const PathRules kWindows{true, "", "C:\\Users\\Pat\\AppData\\Local\\DOSBox"};

struct MountCase {
  std::string_view name;
  std::string_view text;
  PathRules rules;
  std::vector<Mount> mounts;
};

class AutoexecMounts : public testing::TestWithParam<MountCase> {};

TEST_P(AutoexecMounts, AreTheEmulatorsOwn) {
  const MountCase& c = GetParam();
  // The whole lists are compared, so an extra mount or a different order fails as well as a
  // missing one.
  EXPECT_EQ(ReadAutoexec(c.text, c.rules).mounts, c.mounts) << c.text;
}

// An empty list means that the line must be refused. SkippedLines ends with a good mount of C
// because a drive already mounted refuses a second one: had an earlier line wrongly mounted C, /ok
// could not appear.
const MountCase kMountCases[] = {
    {"Home", "[autoexec]\nmount c ~/dos\n", kPosix, {{'C', "/home/pat/dos", MountKind::kDirectory}}},
    {"HomeAlone", "[autoexec]\nmount c ~\n", kPosix, {{'C', "/home/pat", MountKind::kDirectory}}},
    {"OtherUsersHome", "[autoexec]\nmount c ~sam/dos\n", kPosix, {}},
    {"NoHomeOnWindows", "[autoexec]\nmount c ~\\dos\n", kWindows,
     {{'C', "C:\\Users\\Pat\\AppData\\Local\\DOSBox\\~\\dos", MountKind::kDirectory}}},
    {"QuotedWithSpacesAndType", "[AutoExec]\r\n  MOUNT C: \"/srv/my games\" -t dir\r\n", kPosix,
     {{'C', "/srv/my games", MountKind::kDirectory}}},
    {"QuotedHome", "[autoexec]\nmount c \"~/old dos\"\n", kPosix, {{'C', "/home/pat/old dos", MountKind::kDirectory}}},
    {"OpenQuote", "[autoexec]\nmount c \"/srv/games\n", kPosix, {}},
    {"Relative", "[autoexec]\nmount c games/dos\n", kPosix, {{'C', "/home/pat/.dosbox/games/dos", MountKind::kDirectory}}},
    {"WindowsAbsolute", "[autoexec]\nmount c C:\\DOS\nmount e \\\\nas\\dos\n", kWindows,
     {{'C', "C:\\DOS", MountKind::kDirectory}, {'E', "\\\\nas\\dos", MountKind::kDirectory}}},
    {"WindowsHalfRooted", "[autoexec]\nmount c \\DOS\nmount d D:DOS\nmount e /DOS\n", kWindows, {}},
    {"CdRomWithLabel", "[autoexec]\nmount d /cdrom -t cdrom -label KYR\n", kPosix,
     {{'D', "/cdrom", MountKind::kCdRom}}},
    {"OptionsFirst", "[autoexec]\n@mount -t floppy a /mnt/floppy\n", kPosix, {{'A', "/mnt/floppy", MountKind::kFloppy}}},
    {"SecondMountOfADriveRefused", "[autoexec]\nmount c /a\nmount c /b\n", kPosix, {{'C', "/a", MountKind::kDirectory}}},
    {"UnmountThenMount", "[autoexec]\nmount c /a\nmount -u c\nmount c /b\n", kPosix,
     {{'C', "/b", MountKind::kDirectory}}},
    {"OtherSectionsIgnored", "[sdl]\nmount c /sdl\n[autoexec]\nmount c /dos\n[dosbox]\nmount d /late\n", kPosix,
     {{'C', "/dos", MountKind::kDirectory}}},
    {"SkippedLines",
     "[autoexec]\n# mount c /commented\nrem mount c /rem\nimgmount d /cd.iso -t iso\nmount\nmount c\n"
     "mount z /z\nmount c /a -t overlay\nmount c /a -weird\nmount cc /a\nmount c /a /b\nmount c /ok\n",
     kPosix, {{'C', "/ok", MountKind::kDirectory}}},
};

// The row's name becomes part of the test's name, so it must be unique in the table and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Lines, AutoexecMounts, testing::ValuesIn(kMountCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each drive keeps its own directory. C goes to kyr, kyr\source and back to kyr, D goes to data,
// and then `cd c:\vorsk` changes C's directory while the prompt is still on D. Only the later `c:`
// moves the prompt back.
TEST(AutoexecPrompt, FollowsDriveChangesAndCd) {
  const Autoexec read = ReadAutoexec(
      "[autoexec]\nmount c ~/dos\nmount d /cdrom -t cdrom\nc:\ncd kyr\ncd source\ncd ..\nd:\ncd\\data\ncd c:\\vorsk\n"
      "c:\nKYR\n",
      kPosix);
  EXPECT_EQ(read.drive, 'C');
  EXPECT_EQ(read.directories['C' - 'A'], "vorsk");
  EXPECT_EQ(read.directories['D' - 'A'], "data");
}

TEST(AutoexecPrompt, StaysWhereAChangeCannotGo) {
  // No drive E is mounted, and an unmount takes the prompt off its drive.
  const Autoexec read = ReadAutoexec("[autoexec]\nmount c /dos\nc:\ncd \\games\\kyr\ne:\ncd e:\\x\n", kPosix);
  EXPECT_EQ(read.drive, 'C');
  EXPECT_EQ(read.directories['C' - 'A'], "games\\kyr");
  EXPECT_EQ(read.directories['E' - 'A'], "");
  EXPECT_EQ(ReadAutoexec("[autoexec]\nmount c /dos\nc:\nmount -u c\n", kPosix).drive, 'Z');
  // Without an [autoexec] header the same kind of lines count for nothing, and the result equals a
  // default one.
  EXPECT_EQ(ReadAutoexec("mount c /dos\nc:\n", kPosix), Autoexec{});
}

TEST(EmulatorWords, SplitAsTheEmulatorsShell) {
  std::vector<std::string> words;
  ASSERT_TRUE(emulators::SplitCommandWords("  mount\tc \"a b\"c \"\" ", words));
  // Quotes join with the text that touches them, so "a b"c is one word, and an empty pair still
  // gives an empty word. The trailing space adds none.
  EXPECT_EQ(words, (std::vector<std::string>{"mount", "c", "a bc", ""}));
  EXPECT_FALSE(emulators::SplitCommandWords("mount c \"a", words));
}

}  // namespace
