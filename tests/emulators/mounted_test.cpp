/*
 * Checks how a host directory is turned into a DOS drive and path from the mounts of an autoexec.
 * The fixture makes a small tree; With builds an Autoexec from letters and names in it, and Game
 * asks WhereMounted for dos/kyr.
 */
#include "platform/emulators/mounted.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/host_probe.h"
#include "support/scratch_dir.h"

namespace {

using emulators::Autoexec;
using emulators::DosPlace;
using emulators::Mount;
using emulators::MountKind;
using emulators::WhereMounted;

// A tree of DOS folders on the host, the game two levels down, and one folder whose name DOS
// would have to shorten.
class MountedTree : public testing::Test {
 protected:
  MountedTree() {
    tree.MakeDir("dos");
    tree.MakeDir("dos/kyr");
    tree.MakeDir("dos/Long folder name");
    tree.MakeDir("dos/Long folder name/kyr");
  }
  // The default drive Z is mounted by none of these tests, so it prefers no mount; a test that
  // needs the prompt on a mounted drive passes its letter.
  Autoexec With(std::vector<std::pair<char, std::string>> mounts, char drive = 'Z') const {
    Autoexec autoexec;
    for (const auto& [letter, name] : mounts) autoexec.mounts.push_back({letter, tree.Path(name), MountKind::kDirectory});
    autoexec.drive = drive;
    return autoexec;
  }
  std::optional<DosPlace> Game(const Autoexec& autoexec) const { return WhereMounted(autoexec, tree.Path("dos/kyr")); }

  support::ScratchDir tree{support::ScratchDir::Enter::No};
};

TEST_F(MountedTree, TheNearestMountAboveGivesTheDriveAndThePathBelowIt) {
  EXPECT_EQ(Game(With({{'C', "dos"}})), (DosPlace{'C', "KYR"}));
  EXPECT_EQ(Game(With({{'C', "dos/kyr"}})), (DosPlace{'C', ""}));
  EXPECT_EQ(Game(With({{'D', "."}})), (DosPlace{'D', "DOS\\KYR"}));
  // Both mounts hold the game, and the deeper one wins although it is listed second.
  EXPECT_EQ(Game(With({{'D', "."}, {'C', "dos"}})), (DosPlace{'C', "KYR"}));
  // The same directory spelt another way is the same mount.
  EXPECT_EQ(Game(With({{'C', "dos/./kyr/../"}})), (DosPlace{'C', "KYR"}));
}

TEST_F(MountedTree, TwoDrivesOnOneDirectoryTakeThePromptsDriveElseTheFirst) {
  EXPECT_EQ(Game(With({{'C', "dos"}, {'E', "dos"}})), (DosPlace{'C', "KYR"}));
  EXPECT_EQ(Game(With({{'C', "dos"}, {'E', "dos"}}, 'E')), (DosPlace{'E', "KYR"}));
}

TEST_F(MountedTree, NothingWhereNoMountHoldsItOrAFolderHasNoDosName) {
  EXPECT_EQ(Game(With({})), std::nullopt);
  EXPECT_EQ(Game(With({{'C', "dos/Long folder name"}, {'D', "missing"}})), std::nullopt);
  // The mount does hold this directory, but the folder between them has no DOS name as it stands,
  // so there is no path to give.
  EXPECT_EQ(WhereMounted(With({{'C', "dos"}}), tree.Path("dos/Long folder name/kyr")), std::nullopt);
  EXPECT_EQ(WhereMounted(With({{'C', "dos"}}), tree.Path("dos/missing")), std::nullopt);
}

TEST_F(MountedTree, ALinkToAMountedFolderIsThatFolder) {
  if (!support::MakeSymbolicLink(tree.Path("dos"), tree.Path("link"))) GTEST_SKIP() << "no symbolic links here";
  EXPECT_EQ(Game(With({{'C', "link"}})), (DosPlace{'C', "KYR"}));
  EXPECT_EQ(WhereMounted(With({{'C', "dos"}}), tree.Path("link/kyr")), (DosPlace{'C', "KYR"}));
  // The link is removed here, while the fixture's tree still exists. The checks above do not end
  // the test when they fail, so this line is reached either way.
  support::RemoveLinksMadeUnder(tree.path());
}

}  // namespace
