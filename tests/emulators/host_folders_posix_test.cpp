/*
 * Checks that the host's folders follow HOME and XDG_CONFIG_HOME, by setting both in this process
 * and asking ThisHostFolders anew after each change.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "platform/emulators/configs.h"
#include "support/environment.h"

namespace {

// The variables as the test found them, back at its end.
class SavedVariable {
 public:
  // The value is copied, as the pointer from getenv may not outlive a later change of the
  // environment. An unset variable leaves value_ empty, so the destructor unsets it instead of
  // setting it to an empty string.
  explicit SavedVariable(std::string name) : name_(std::move(name)) {
    if (const char* value = std::getenv(name_.c_str())) value_ = value;
  }
  ~SavedVariable() { value_ ? support::SetEnv(name_, *value_) : support::UnsetEnv(name_); }
  SavedVariable(const SavedVariable&) = delete;
  SavedVariable& operator=(const SavedVariable&) = delete;

 private:
  std::string name_;
  std::optional<std::string> value_;
};

TEST(HostFolders, AreHomeAndTheXdgConfigFolder) {
  const SavedVariable home("HOME");
  const SavedVariable config("XDG_CONFIG_HOME");
  support::SetEnv("HOME", "/home/pat");
  support::UnsetEnv("XDG_CONFIG_HOME");
  emulators::HostFolders folders = emulators::ThisHostFolders();
  EXPECT_EQ(folders.home, "/home/pat");
  EXPECT_EQ(folders.config, "/home/pat/.config");
  EXPECT_EQ(folders.localAppData, "");

  support::SetEnv("XDG_CONFIG_HOME", "/srv/pat-config");
  folders = emulators::ThisHostFolders();
  EXPECT_EQ(folders.config, "/srv/pat-config");

  // Without HOME the configuration folder is empty too, not a bare /.config.
  support::UnsetEnv("HOME");
  support::UnsetEnv("XDG_CONFIG_HOME");
  folders = emulators::ThisHostFolders();
  EXPECT_EQ(folders.home, "");
  EXPECT_EQ(folders.config, "");
}

}  // namespace
