/*
 * Checks where emulator configurations are looked for and what reading them gives. The first test
 * asks Places for the folders that follow from a POSIX-like and a Windows-like set of host
 * folders. The second builds a home in a scratch directory, passes its folders through Places into
 * ReadConfigurations, and compares both the configurations found and those listed as unread.
 */
#include "platform/emulators/configs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files/host_fs.h"
#include "support/scratch_dir.h"

namespace {

using emulators::Emulator;
using emulators::HostFolders;

std::string Host(const support::ScratchDir& dir, const std::string& name) { return dir.Path(name); }

TEST(ConfigPlaces, EachHostsFoldersGiveItsOwnPlaces) {
  // The three strings are the home, the configuration folder and the local application data
  // folder, in that order.
  const std::vector<emulators::Place> posix = emulators::Places({"/h", "/h/.config", ""});
  const std::vector<emulators::Place> windows = emulators::Places({"", "", "L"});
  const char s = dos::HostSeparator();
  const auto has = [](const std::vector<emulators::Place>& places, Emulator emulator, const std::string& folder) {
    return std::any_of(places.begin(), places.end(), [&](const emulators::Place& place) {
      return place.emulator == emulator && place.folder == folder;
    });
  };
  EXPECT_TRUE(has(posix, Emulator::kDosbox, std::string("/h") + s + ".dosbox"));
  EXPECT_TRUE(has(posix, Emulator::kDosbox, std::string("/h") + s + "Library" + s + "Preferences"));
  EXPECT_TRUE(has(posix, Emulator::kDosboxStaging, std::string("/h/.config") + s + "dosbox"));
  EXPECT_TRUE(has(posix, Emulator::kDosboxX, std::string("/h/.config") + s + "dosbox-x"));
  // Two emulators share the DOSBox folder, so three places stand for two folders. The count also
  // shows that the empty home and configuration folder add nothing.
  EXPECT_EQ(windows.size(), 3U);
  EXPECT_TRUE(has(windows, Emulator::kDosbox, std::string("L") + s + "DOSBox"));
  EXPECT_TRUE(has(windows, Emulator::kDosboxStaging, std::string("L") + s + "DOSBox"));
  EXPECT_TRUE(has(windows, Emulator::kDosboxX, std::string("L") + s + "DOSBox-X"));
  EXPECT_TRUE(emulators::Places({}).empty());
}

// A home with the configurations of two emulators, another file beside them, a folder under a
// configuration's name, and a named file that is not there.
TEST(ReadConfigurations, ReadsEveryPlaceAndPassesOverWhatCannotBeRead) {
  const support::ScratchDir home(support::ScratchDir::Enter::No);
  home.MakeDir(".dosbox");
  // A relative mount counts from the folder of the configuration that holds it: games here must
  // come out as .dosbox/games, though no such folder is made.
  home.Write(".dosbox/dosbox-0.74-3.conf", "[autoexec]\nmount c games\n");
  // An absolute path is the host's own: the scratch directory's, quoted for the spaces it may have.
  home.Write(".dosbox/dosbox-0.74.conf", "[autoexec]\nmount d \"" + Host(home, "cd rom") + "\" -t cdrom\n");
  // This name is not one of a configuration, so the file must turn up neither among those found
  // nor among those unread.
  home.Write(".dosbox/other.conf", "[autoexec]\nmount c /other\n");
  home.MakeDir(".config");
  home.MakeDir(".config/dosbox-x");
  home.MakeDir(".config/dosbox-x/dosbox-x-2024.conf");
  home.MakeDir(".config/dosbox");
  home.Write(".config/dosbox/dosbox-staging.conf", "[autoexec]\nmount c \"my dos\"\n");
  const HostFolders folders{home.path(), Host(home, ".config"), ""};

  const emulators::Found found =
      emulators::ReadConfigurations(emulators::Places(folders), Host(home, "missing.conf"), folders);

  ASSERT_EQ(found.configurations.size(), 3U);
  // The order is checked too: dosbox-0.74-3.conf comes before dosbox-0.74.conf, as '-' sorts below
  // '.'.
  EXPECT_EQ(found.configurations[0].path, Host(home, ".dosbox/dosbox-0.74-3.conf"));
  EXPECT_EQ(found.configurations[0].emulator, Emulator::kDosbox);
  EXPECT_EQ(found.configurations[0].autoexec.mounts.at(0).hostPath, Host(home, ".dosbox/games"));
  EXPECT_EQ(found.configurations[1].autoexec.mounts.at(0),
            (emulators::Mount{'D', Host(home, "cd rom"), emulators::MountKind::kCdRom}));
  EXPECT_EQ(found.configurations[2].emulator, Emulator::kDosboxStaging);
  EXPECT_EQ(found.configurations[2].autoexec.mounts.at(0).hostPath, Host(home, ".config/dosbox/my dos"));

  ASSERT_EQ(found.unread.size(), 2U);
  // The file named by the caller comes ahead of what the places gave.
  EXPECT_EQ(found.unread[0].path, Host(home, "missing.conf"));
  EXPECT_EQ(found.unread[0].error, dos::kFileNotFound);
  EXPECT_EQ(found.unread[1].path, Host(home, ".config/dosbox-x/dosbox-x-2024.conf"));
  EXPECT_EQ(emulators::UnreadLine(found.unread[0]),
            "the configuration " + Host(home, "missing.conf") + " cannot be read (" +
                std::string(dos::DosErrorText(dos::kFileNotFound)) + "); passed over");
}

}  // namespace
