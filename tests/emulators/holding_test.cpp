/*
 * Checks which running emulator, if any, has the game's directory mounted, and under which DOS
 * drive and path. The fixture lays out folders and configurations in a scratch tree; Held wraps
 * one made-up emulator, with its words and its folder, and hands it to EmulatorHolding, so no real
 * process is needed. A table runs through command lines and configurations, a second test covers a
 * dosbox.conf in the emulator's folder and several emulators at once, and the last one matches
 * program names to emulators.
 */
#include "platform/emulators/holding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/emulators/running.h"
#include "support/scratch_dir.h"

namespace emulators {
// "dosbox C:\KYR" where a case fails.
void PrintTo(const Holder& holder, std::ostream* out) {
  *out << ProgramName(holder.emulator) << " " << holder.place.drive << ":\\" << holder.place.directory;
}
}  // namespace emulators

namespace {

using emulators::Emulator;
using emulators::EmulatorHolding;
using emulators::Holder;
using emulators::RunningEmulator;

using Words = std::optional<std::vector<std::string>>;
// Known to be empty, which differs from std::nullopt, where the arguments could not be told.
const Words kNoWords = std::vector<std::string>{};

// The game two levels down; configurations that mount its parent, another folder, or it by a
// path relative to the emulator's folder; and a home whose DOSBox configuration mounts the parent.
class HoldingTree : public testing::Test {
 protected:
  // The folders are listed parents first. The started folder stays empty, so an emulator begun
  // there finds no configuration of its own, and a case that uses it depends on its words and the
  // home alone.
  HoldingTree() {
    for (const char* folder : {"dos", "dos/kyr", "other", "conf", "started", "home", "home/.dosbox"}) tree.MakeDir(folder);
    tree.Write("dos/kyr/KYR.BAT", "QX\r\n");
    tree.Write("conf/dos.conf", "[autoexec]\nmount d \"" + tree.Path("dos") + "\"\n");
    tree.Write("conf/other.conf", "[autoexec]\nmount c \"" + tree.Path("other") + "\"\n");
    tree.Write("conf/relative.conf", "[autoexec]\nmount e dos\n");
    tree.Write("home/.dosbox/dosbox-0.74-3.conf", "[autoexec]\nmount c \"" + tree.Path("dos") + "\"\nc:\n");
  }

  // Asks about dos/kyr for a single emulator. With home false all the host folders are empty, so
  // no configuration of the home can come into the answer; an empty directory stands for a folder
  // that is not known.
  [[nodiscard]] std::optional<Holder> Held(Emulator emulator, Words arguments, const std::string& directory,
                                           bool home = true) const {
    const std::vector<RunningEmulator> running = {{emulator, std::move(arguments), directory}};
    const emulators::HostFolders folders{tree.Path("home"), tree.Path("home/.config"), ""};
    return EmulatorHolding(running, tree.Path("dos/kyr"), home ? folders : emulators::HostFolders{});
  }

  support::ScratchDir tree{support::ScratchDir::Enter::No};
};

// Whether the emulator has the home whose DOSBox configuration mounts the game's parent as C:.
enum class Home { kEmpty, kMounts };

// One row of the table: what the emulator was started with, where, and with which home, against
// the holder expected, or std::nullopt when the game is not mounted.
struct HoldingCase {
  const char* what;
  Emulator emulator;
  Words arguments;               // "@" begins a name in the tree
  const char* directory;         // the emulator's, in the tree; nullptr when not known
  Home home;
  std::optional<Holder> holder;  // the game's directory is dos/kyr
};

TEST_F(HoldingTree, TheCommandLineAndTheConfigurationsItReadsTellWhereTheDirectoryIs) {
  constexpr Emulator kDosbox = Emulator::kDosbox;
  constexpr Home kEmpty = Home::kEmpty;
  constexpr Home kMounts = Home::kMounts;
  // Several rows turn on who takes C: first. A folder given as a plain word is mounted as C: only
  // when that letter is free: after -c "mount c other" the word dos/kyr gets no drive and nothing
  // holds the game, while with the home's C: on dos the word other changes nothing and the game
  // stays at C:\KYR.
  const std::vector<HoldingCase> cases = {
      {"-conf", kDosbox, Words{{"-conf", "@conf/dos.conf"}}, "started", kEmpty, Holder{kDosbox, {'D', "KYR"}}},
      {"--conf, relative to its folder", Emulator::kDosboxStaging, Words{{"--conf", "dos.conf"}}, "conf", kEmpty,
       Holder{Emulator::kDosboxStaging, {'D', "KYR"}}},
      // Not the configuration's: conf/dos is not there.
      {"a mount relative to its folder", kDosbox, Words{{"-CONF", "@conf/relative.conf"}}, ".", kEmpty,
       Holder{kDosbox, {'E', "KYR"}}},
      {"a relative mount where the folder is not known", kDosbox, Words{{"-conf", "@conf/relative.conf"}}, nullptr, kEmpty,
       std::nullopt},
      {"-conf stands for the home's", kDosbox, Words{{"-conf", "@conf/other.conf"}}, "started", kMounts, std::nullopt},
      {"-conf and -noautoexec", kDosbox, Words{{"-noautoexec", "-conf", "@conf/dos.conf"}}, "started", kEmpty, std::nullopt},
      {"-c mount", kDosbox, Words{{"-c", "mount e \"@dos\"", "-c", "e:"}}, "started", kEmpty, Holder{kDosbox, {'E', "KYR"}}},
      {"a directory", kDosbox, Words{{"@dos/kyr", "-exit"}}, "started", kEmpty, Holder{kDosbox, {'C', ""}}},
      {"a relative directory", kDosbox, Words{{"kyr"}}, "dos", kEmpty, Holder{kDosbox, {'C', ""}}},
      {"a program's folder", Emulator::kDosboxX, Words{{"-fullscreen", "@dos/kyr/KYR.BAT"}}, "started", kEmpty,
       Holder{Emulator::kDosboxX, {'C', ""}}},
      {"the first plain word only", kDosbox, Words{{"@other", "@dos/kyr"}}, "started", kEmpty, std::nullopt},
      {"an option's value is no directory", kDosbox, Words{{"-lang", "@dos/kyr"}}, "started", kEmpty, std::nullopt},
      {"another directory", kDosbox, Words{{"@other"}}, "started", kEmpty, std::nullopt},
      {"a drive the -c commands took first", kDosbox, Words{{"-c", "mount c \"@other\"", "@dos/kyr"}}, "started", kEmpty,
       std::nullopt},
      {"a drive the home's configuration took first", kDosbox, Words{{"@other"}}, "started", kMounts,
       Holder{kDosbox, {'C', "KYR"}}},
      {"no arguments: the home's configuration", kDosbox, kNoWords, "started", kMounts, Holder{kDosbox, {'C', "KYR"}}},
      {"arguments not known: the same", kDosbox, std::nullopt, nullptr, kMounts, Holder{kDosbox, {'C', "KYR"}}},
      {"another emulator's configuration", Emulator::kDosboxX, kNoWords, "started", kMounts, std::nullopt},
      {"nothing mounts it", kDosbox, kNoWords, "started", kEmpty, std::nullopt},
  };
  for (const HoldingCase& each : cases) {
    SCOPED_TRACE(each.what);
    // The cases are const, so the names are filled in on a copy.
    Words arguments = each.arguments;
    if (arguments) {
      for (std::string& word : *arguments) {
        // A name runs from the '@' to the next quote or, without one, to the end of the word:
        // std::min turns npos into the size. In mount e "@dos" the '@' is at 9 and the quote at
        // 13, so four characters give way to the full path of dos and the quotes stay around it.
        // Only the first '@' of a word is replaced.
        const std::size_t at = word.find('@');
        if (at == std::string::npos) continue;
        const std::size_t end = std::min(word.find('"', at), word.size());
        word.replace(at, end - at, tree.Path(word.substr(at + 1, end - at - 1)));
      }
    }
    EXPECT_EQ(Held(each.emulator, arguments, each.directory == nullptr ? "" : tree.Path(each.directory), each.home == Home::kMounts),
              each.holder);
  }
}

TEST_F(HoldingTree, ADosboxConfOfItsFolderStandsForTheHomesAndTheFirstHolderIsNamed) {
  tree.Write("started/dosbox.conf", "[autoexec]\nmount c \"" + tree.Path("other") + "\"\n");
  // The started folder now has a dosbox.conf that mounts only other, and it is read in place of
  // the home's, which would have given C:\KYR.
  EXPECT_EQ(Held(Emulator::kDosbox, kNoWords, tree.Path("started")), std::nullopt);
  // There is no dosbox.conf in dos, so the home's configuration counts again.
  EXPECT_EQ(Held(Emulator::kDosbox, kNoWords, tree.Path("dos")), (Holder{Emulator::kDosbox, {'C', "KYR"}}));

  // The first emulator mounts a folder without the game, the second its parent, the third the game
  // itself. The second is the answer: the order of the list decides, not how near the mount is.
  // Without host folders or directories, the words alone tell.
  const std::vector<RunningEmulator> two = {{Emulator::kDosboxX, Words{{tree.Path("other")}}, ""},
                                            {Emulator::kDosboxX, Words{{tree.Path("dos")}}, ""},
                                            {Emulator::kDosbox, Words{{tree.Path("dos/kyr")}}, ""}};
  EXPECT_EQ(EmulatorHolding(two, tree.Path("dos/kyr"), {}), (Holder{Emulator::kDosboxX, {'C', "KYR"}}));
  EXPECT_EQ(EmulatorHolding({}, tree.Path("dos/kyr"), {}), std::nullopt);
}

TEST(EmulatorPrograms, AreKnownByTheirFileNamesInAnyCase) {
  struct Name {
    const char* name;
    bool windows;
    std::optional<Emulator> emulator;
  };
  // The flag says whether the names are those of Windows, where .exe in any case is dropped before
  // the comparison. Elsewhere dosbox.exe is a different name, and the whole name must match, so
  // dosboxer and xdosbox are no emulators.
  const Name names[] = {
      {"dosbox", false, Emulator::kDosbox},         {"DOSBox", false, Emulator::kDosbox},
      {"dosbox-staging", false, Emulator::kDosboxStaging}, {"DOSBox-X", false, Emulator::kDosboxX},
      {"DOSBox.exe", true, Emulator::kDosbox},      {"dosbox-x.EXE", true, Emulator::kDosboxX},
      {"dosbox.exe", false, std::nullopt},          {"dosbox-x.com", true, std::nullopt},
      {"dosboxer", false, std::nullopt},            {"xdosbox", false, std::nullopt},
      {".exe", true, std::nullopt},                 {"sh", false, std::nullopt},
  };
  for (const Name& each : names) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(emulators::EmulatorOfProgram(each.name, each.windows), each.emulator);
  }
  // The name given for each emulator must lead back to the same emulator.
  for (const Emulator emulator : {Emulator::kDosbox, Emulator::kDosboxStaging, Emulator::kDosboxX}) {
    EXPECT_EQ(emulators::EmulatorOfProgram(emulators::ProgramName(emulator), false), emulator);
  }
}

}  // namespace
