// The replace of an old file by a new one on POSIX: what the user had stays (mode, owner, other
// hard links, the symbolic link that leads to the file, a file on another file system), and the
// name is never missing.
#include <gtest/gtest.h>

#if VAZIZIR_HAVE_INOTIFY
#include <sys/inotify.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/dos_faults.h"
#include "platform/files/dos_files.h"
#include "support/scratch_dir.h"
#include "tests/files/files_fixture.h"

namespace {

using files_test::ScratchDirTest;

constexpr const char* kTemp = "__0ZOZED.M~~";

class ReplacePosixTest : public ScratchDirTest {
 protected:
  static struct stat Lstat(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info;
  }
  void WriteTemp() const { scratch().Write(kTemp, "new text"); }
};

TEST_F(ReplacePosixTest, KeepsTheModeAndTheOwnerOfTheOldFile) {
  scratch().Write("abc.m", "old");
  ASSERT_EQ(chmod(scratch().Path("abc.m").c_str(), 0640), 0);
  // Only root may give a file to another user; anyone else keeps the mode alone.
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(scratch().Path("abc.m").c_str(), 4321, 8765), 0);
  }
  WriteTemp();
  ASSERT_EQ(chmod(scratch().Path(kTemp).c_str(), 0666), 0);
  ASSERT_EQ(dos::ReplaceFile(kTemp, "ABC.M"), dos::kOk);
  EXPECT_EQ(scratch().Read("abc.m"), "new text");
  EXPECT_FALSE(scratch().Exists(kTemp));
  const struct stat info = Lstat(scratch().Path("abc.m"));
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 8765u);
  }
}

TEST_F(ReplacePosixTest, EveryHardLinkSeesTheNewText) {
  scratch().Write("ABC.M", "old text that is longer");
  scratch().MakeDir("COPIES");
  ASSERT_EQ(link(scratch().Path("ABC.M").c_str(), scratch().Path("COPIES/ABC.M").c_str()), 0);
  WriteTemp();
  ASSERT_EQ(dos::ReplaceFile(kTemp, "ABC.M"), dos::kOk);
  EXPECT_EQ(scratch().Read("ABC.M"), "new text");
  EXPECT_EQ(scratch().Read("COPIES/ABC.M"), "new text");
  EXPECT_EQ(Lstat(scratch().Path("ABC.M")).st_nlink, 2u);
  EXPECT_FALSE(scratch().Exists(kTemp));
}

struct LinkRow {
  const char* label;
  const char* linkTo;      // what ABC.M points to
  const char* textAt;      // where the new text must land, under the scratch directory
  const char* oldText;     // written there first; nullptr for a link that leads nowhere
};

TEST_F(ReplacePosixTest, ASymbolicLinkStaysAndItsTargetGetsTheText) {
  const LinkRow rows[] = {
      {"relative, into another directory", "REAL/abc.m", "REAL/abc.m", "old"},
      {"absolute", "", "REAL/abc.m", "old"},  // the absolute path of REAL/abc.m
      {"a chain of two", "LINK2", "REAL/abc.m", "old"},
      {"leading nowhere", "REAL/made.m", "REAL/made.m", nullptr},
  };
  for (const LinkRow& row : rows) {
    SCOPED_TRACE(row.label);
    support::ScratchDir dir(support::ScratchDir::Enter::Yes, "replace-link");
    dir.MakeDir("REAL");
    if (row.oldText != nullptr) dir.Write(row.textAt, row.oldText);
    std::string to = row.linkTo;
    if (to.empty()) to = dir.Path("REAL/abc.m");
    if (to == "LINK2") {
      ASSERT_EQ(symlink("REAL/abc.m", dir.Path("LINK2").c_str()), 0);
    }
    ASSERT_EQ(symlink(to.c_str(), dir.Path("ABC.M").c_str()), 0);
    dir.Write(kTemp, "new text");
    ASSERT_EQ(dos::ReplaceFile(kTemp, "ABC.M"), dos::kOk);
    EXPECT_TRUE(S_ISLNK(Lstat(dir.Path("ABC.M")).st_mode));
    EXPECT_EQ(dir.Read(row.textAt), "new text");
    EXPECT_FALSE(dir.Exists(kTemp));
  }
}

// The developer's game directory is reached through drive C from somewhere else: a relative link
// there names a file beside the link, not one beside the current directory, where a file of the
// same relative name waits to be wrongly written over.
TEST_F(ReplacePosixTest, ARelativeLinkIsFollowedFromItsOwnDirectory) {
  for (const char* dir : {"drive/VORSK/KYR", "drive/VORSK/store", "here", "store"}) scratch().MakeDir(dir);
  scratch().Write("drive/VORSK/store/abc.m", "old");
  scratch().Write("store/abc.m", "not the mission");
  ASSERT_EQ(symlink("../store/abc.m", scratch().Path("drive/VORSK/KYR/ABC.M").c_str()), 0);
  scratch().Write(std::string("drive/VORSK/KYR/") + kTemp, "new text");
  MapDriveC(scratch().Path("drive"));
  {
    const support::InDirectory elsewhere(scratch().Path("here"));
    ASSERT_EQ(dos::ReplaceFile(std::string("C:\\VORSK\\KYR\\") + kTemp, "C:\\VORSK\\KYR\\ABC.M"), dos::kOk);
  }
  EXPECT_EQ(scratch().Read("drive/VORSK/store/abc.m"), "new text");
  EXPECT_TRUE(S_ISLNK(Lstat(scratch().Path("drive/VORSK/KYR/ABC.M")).st_mode));
  EXPECT_EQ(scratch().Read("store/abc.m"), "not the mission");
  EXPECT_FALSE(scratch().Exists(std::string("drive/VORSK/KYR/") + kTemp));
}

// A link from the game directory to a file on another file system: no rename reaches there.
TEST_F(ReplacePosixTest, AFileOnAnotherFileSystemIsWrittenInPlace) {
  struct stat here {};
  struct stat shm {};
  if (stat("/dev/shm", &shm) != 0 || stat(scratch().path().c_str(), &here) != 0 || shm.st_dev == here.st_dev) {
    GTEST_SKIP() << "needs /dev/shm on another file system than the scratch directory";
  }
  const std::string away = "/dev/shm/vazizir-replace-" + std::to_string(getpid());
  {
    FILE* out = fopen(away.c_str(), "w");
    ASSERT_NE(out, nullptr);
    fputs("old text, longer than the new", out);
    fclose(out);
  }
  ASSERT_EQ(symlink(away.c_str(), scratch().Path("ABC.M").c_str()), 0);
  WriteTemp();
  const dos::DosError error = dos::ReplaceFile(kTemp, "ABC.M");
  std::array<char, 64> text{};
  FILE* in = fopen(away.c_str(), "r");
  const std::size_t got = in != nullptr ? fread(text.data(), 1, text.size(), in) : 0;
  if (in != nullptr) fclose(in);
  unlink(away.c_str());
  EXPECT_EQ(error, dos::kOk);
  EXPECT_EQ(std::string(text.data(), got), "new text");
  EXPECT_TRUE(S_ISLNK(Lstat(scratch().Path("ABC.M")).st_mode));
  EXPECT_FALSE(scratch().Exists(kTemp));
}

// Watched from outside, the old name only ever receives the new file: it is never erased nor
// moved away first, so nobody can find it missing. Only Linux tells which names come and go.
TEST_F(ReplacePosixTest, TheNameIsNeverMissing) {
#if !VAZIZIR_HAVE_INOTIFY
  GTEST_SKIP() << "this system has no inotify to watch the directory with";
#else
  scratch().Write("ABC.M", "old");
  WriteTemp();
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, scratch().path().c_str(), IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO), 0);
  ASSERT_EQ(dos::ReplaceFile(kTemp, "ABC.M"), dos::kOk);
  std::vector<std::string> events;
  alignas(inotify_event) std::array<char, 4096> buffer{};
  const ssize_t length = read(watch, buffer.data(), buffer.size());
  for (ssize_t at = 0; at < length;) {
    const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
    const char* kind = (event->mask & IN_DELETE) != 0 ? "deleted " : (event->mask & IN_MOVED_FROM) != 0 ? "moved from " : "moved to ";
    events.push_back(kind + std::string(event->len > 0 ? event->name : ""));
    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
  }
  close(watch);
  EXPECT_EQ(events, (std::vector<std::string>{std::string("moved from ") + kTemp, "moved to ABC.M"}));
#endif
}

// Written in place, the text is not in one step: a fault before the write leaves the old text, one
// at the sync after it the new text not known to be on the disk, and both are reported.
TEST_F(ReplacePosixTest, AFaultWhileWritingInPlaceIsReported) {
  scratch().Write("ABC.M", "old");
  ASSERT_EQ(link(scratch().Path("ABC.M").c_str(), scratch().Path("TWIN.M").c_str()), 0);
  const std::pair<dos::FileOp, const char*> rows[] = {{dos::FileOp::Replace, "old"}, {dos::FileOp::Sync, "new text"}};
  for (const auto& [op, text] : rows) {
    SCOPED_TRACE(text);
    WriteTemp();
    dos::InjectFault(op, 1, dos::kDiskWriteError);
    EXPECT_EQ(dos::ReplaceFile(kTemp, "ABC.M"), dos::kDiskWriteError);
    dos::ClearFaults();
    EXPECT_EQ(scratch().Read("TWIN.M"), text);
    EXPECT_TRUE(scratch().Exists(kTemp));
  }
}

}  // namespace
