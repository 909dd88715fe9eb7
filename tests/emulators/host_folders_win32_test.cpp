/*
 * Checks that on Windows the local application data folder is the only source of places, from the
 * environment variable through ThisHostFolders to the folders Places gives.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/emulators/configs.h"
#include "platform/files/host_fs.h"
#include "support/environment.h"

namespace {

TEST(HostFolders, AreLocalAppDataAlone) {
  // An empty optional means the variable was not set, and it is then unset again below.
  const std::optional<std::string> before = dos::HostSetting("LOCALAPPDATA");
  support::SetEnv("LOCALAPPDATA", "C:\\Users\\Pat\\AppData\\Local");
  const emulators::HostFolders folders = emulators::ThisHostFolders();
  before ? support::SetEnv("LOCALAPPDATA", *before) : support::UnsetEnv("LOCALAPPDATA");

  EXPECT_EQ(folders.localAppData, "C:\\Users\\Pat\\AppData\\Local");
  EXPECT_EQ(folders.home, "");
  std::vector<std::string> places;
  for (const emulators::Place& place : emulators::Places(folders)) places.push_back(place.folder);
  // The repeated folder is expected: two emulators look in the same one.
  EXPECT_EQ(places, (std::vector<std::string>{"C:\\Users\\Pat\\AppData\\Local\\DOSBox",
                                              "C:\\Users\\Pat\\AppData\\Local\\DOSBox",
                                              "C:\\Users\\Pat\\AppData\\Local\\DOSBox-X"}));
}

}  // namespace
