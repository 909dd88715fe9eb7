// The host services of the companion that its whole runs do not pin down: which file the search
// of PATH settles on, how a run's end is told, the bits that ATTRIB leaves alone, and how much
// input the wait for Enter takes.
#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ios>
#include <optional>
#include <string>
#include <thread>

#include "platform/process/process.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

class ProcessTest : public ::testing::Test {
 protected:
  ProcessTest() {
    if (const char* path = std::getenv("PATH")) previousPath_ = path;
  }
  ~ProcessTest() override {
    if (previousPath_) setenv("PATH", previousPath_->c_str(), 1);
  }

  void Program(const std::string& name, fs::perms perms) const {
    dir.Write(name, "#!/bin/sh\n");
    fs::permissions(dir.Path(name), perms);
  }

  support::ScratchDir dir{support::ScratchDir::Enter::Yes, "process"};

 private:
  std::optional<std::string> previousPath_;
};

struct Search {
  const char* what;
  std::string path;
  std::string found;
};

TEST_F(ProcessTest, FindOnPathTakesTheFirstExecutableFile) {
  for (const char* folder : {"plain", "folder/tool", "run", "later"}) dir.MakeDir(folder);
  Program("plain/tool", fs::perms::owner_read | fs::perms::owner_write);
  Program("run/tool", fs::perms::owner_all);
  Program("later/tool", fs::perms::owner_all);
  Program("tool", fs::perms::owner_all);
  const Search cases[] = {
      {"a file that cannot run and a directory are passed over",
       dir.Path("plain") + ":" + dir.Path("folder") + ":" + dir.Path("run") + ":" + dir.Path("later"),
       dir.Path("run/tool")},
      {"an empty entry is the current directory", dir.Path("plain") + "::" + dir.Path("later"), "tool"},
      {"nowhere", dir.Path("plain") + ":" + dir.Path("folder"), ""},
  };
  for (const Search& c : cases) {
    SCOPED_TRACE(c.what);
    setenv("PATH", c.path.c_str(), 1);
    EXPECT_EQ(dos::process::FindOnPath("tool"), c.found);
  }
}

// The status is the shell's number either way; only the signal tells a program killed from one
// that exits with the same number, so that the companion says nothing after the second.
TEST(RunTest, TheSignalThatEndedTheProgramIsToldApartFromItsExitCode) {
  struct Case {
    const char* script;
    int status;
    int signal;
  };
  for (const Case& c : {Case{"exit 3", 3, 0}, Case{"kill -KILL $$", 128 + SIGKILL, SIGKILL},
                        Case{"exit 137", 128 + SIGKILL, 0}, Case{"kill -TERM $$", 128 + SIGTERM, SIGTERM}}) {
    SCOPED_TRACE(c.script);
    const dos::process::RunResult run = dos::process::Run({"/bin/sh", "-c", c.script});
    EXPECT_EQ(run.failure, "");
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.signal, c.signal);
  }
}

// ATTRIB +R takes the owner's write bit alone, and -R gives back the mode the file had, the
// write bits of the group and the others included.
TEST_F(ProcessTest, OwnerWriteBitAloneChanges) {
  dir.Write("file", "x");
  for (const fs::perms mode : {fs::perms(0754), fs::perms(0664), fs::perms(0644), fs::perms(0600), fs::perms(0666),
                               fs::perms(0640)}) {
    SCOPED_TRACE(::testing::Message() << std::oct << static_cast<int>(mode));
    fs::permissions(dir.Path("file"), mode);
    ASSERT_TRUE(dos::process::SetOwnerWritable(dir.Path("file"), false));
    EXPECT_EQ(fs::status(dir.Path("file")).permissions(), mode & ~fs::perms::owner_write);
    ASSERT_TRUE(dos::process::SetOwnerWritable(dir.Path("file"), true));
    EXPECT_EQ(fs::status(dir.Path("file")).permissions(), mode);
  }
  EXPECT_FALSE(dos::process::SetOwnerWritable(dir.Path("missing"), true));
}

// Standard input from a pipe for the time of a test, and the interrupt keys' actions as they were.
class InputPipe {
 public:
  InputPipe() {
    if (pipe(fds_.data()) != 0) throw std::runtime_error("pipe");
    savedInput_ = dup(STDIN_FILENO);
    dup2(fds_[0], STDIN_FILENO);
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], nullptr, &savedActions_[i]);
  }
  ~InputPipe() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &savedActions_[i], nullptr);
    dup2(savedInput_, STDIN_FILENO);
    for (const int fd : {savedInput_, fds_[0], fds_[1]}) close(fd);
  }
  InputPipe(const InputPipe&) = delete;
  InputPipe& operator=(const InputPipe&) = delete;

  void Type(std::string_view text) const { ASSERT_EQ(write(fds_[1], text.data(), text.size()), std::ssize(text)); }
  std::string Unread() const {
    Type("|");  // so that the read below cannot wait
    std::array<char, 64> buffer{};
    const ssize_t n = read(STDIN_FILENO, buffer.data(), buffer.size());
    return n > 0 ? std::string(buffer.data(), static_cast<std::size_t>(n) - 1) : "";
  }

 private:
  static constexpr std::array<int, 2> kSignals = {SIGINT, SIGQUIT};
  std::array<int, 2> fds_{};
  int savedInput_ = -1;
  std::array<struct sigaction, 2> savedActions_{};
};

TEST(InputLineTest, TakesOneLineAndNothingBehindIt) {
  const InputPipe input;
  input.Type("first line\nsecond\n");
  dos::process::SkipInputLine();
  EXPECT_EQ(input.Unread(), "second\n");
}

TEST(InputLineTest, TheInterruptKeyEndsTheWait) {
  const InputPipe input;
  dos::process::OutliveInterrupts();
  // Sent again and again, since one that comes before the read has begun ends nothing; Enter
  // after two seconds, so that a wait that the key does not end fails instead of hanging.
  std::atomic<bool> done = false;
  std::atomic<bool> neededEnter = false;
  const pthread_t reader = pthread_self();
  std::thread keys([&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done) {
      if (std::chrono::steady_clock::now() > deadline && !neededEnter.exchange(true)) input.Type("\n");
      pthread_kill(reader, SIGINT);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  dos::process::SkipInputLine();
  done = true;
  keys.join();
  EXPECT_FALSE(neededEnter);
}

}  // namespace
