// The host's own limits, which only POSIX lets a test reach: a file size limit that stands for a
// full disk, and a descriptor limit that the test lowers.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/files/dos_files.h"
#include "platform/files/host_fs.h"
#include "support/environment.h"
#include "tests/files/files_fixture.h"

namespace {

class HostLimitsTest : public files_test::ScratchDirTest {};

// A file size limit makes the host refuse bytes as a full disk does, on a regular file (the layer
// opens nothing else). Text lines wait in their buffer, so the refusal comes at the close.
TEST_F(HostLimitsTest, FullDiskIsError101) {
  dos::File file;
  ASSERT_EQ(file.Create("FULL.DAT"), dos::kOk);
  const sighandler_t before = signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit tiny = saved;
  tiny.rlim_cur = 2;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  const dos::DosError blockError = file.WriteBlock("abc", 3);
  const dos::DosError lineError = file.WriteLine("abc");
  const dos::DosError closeError = file.Close();
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, before);
  EXPECT_EQ(blockError, dos::kDiskWriteError);
  EXPECT_EQ(lineError, dos::kOk);
  EXPECT_EQ(closeError, dos::kDiskWriteError);
  EXPECT_EQ(scratch().Read("FULL.DAT"), "ab");
}

TEST_F(HostLimitsTest, TooManyOpenFilesIsError4) {
  scratch().Write("A.DAT", "a");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit low = saved;
  low.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
  std::vector<int> taken;
  for (int fd = dup(0); fd >= 0; fd = dup(0)) taken.push_back(fd);

  dos::File file;
  dos::SearchRec rec;
  const dos::DosError openError = file.OpenExisting("A.DAT");
  const dos::DosError createError = file.Create("B.DAT");
  const dos::DosError searchError = dos::FindFirst("*.*", dos::kArchive, rec);

  for (const int fd : taken) close(fd);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
  EXPECT_EQ(openError, dos::kTooManyOpenFiles);
  EXPECT_EQ(createError, dos::kTooManyOpenFiles);
  EXPECT_EQ(searchError, dos::kTooManyOpenFiles);
}

// What the host says happened, in the DOS number that says it: a full disk is not a refusal,
// nor is a device's failure, a read-only file system or a busy file.
TEST(HostErrorsTest, AreTheDosNumbersThatSayWhatHappened) {
  const struct {
    int host;
    dos::DosError dos;
  } rows[] = {
      {ENOENT, dos::kFileNotFound},   {ENOTDIR, dos::kPathNotFound},     {EMFILE, dos::kTooManyOpenFiles},
      {ENFILE, dos::kTooManyOpenFiles}, {EACCES, dos::kAccessDenied},  {EPERM, dos::kAccessDenied},
      {EROFS, dos::kWriteProtected},  {EIO, dos::kGeneralFailure},       {EBUSY, dos::kSharingViolation},
      {ETXTBSY, dos::kSharingViolation}, {ENOSPC, dos::kDiskWriteError}, {EDQUOT, dos::kDiskWriteError},
      {EFBIG, dos::kDiskWriteError},
  };
  for (const auto& row : rows) EXPECT_EQ(dos::HostFailure(row.host), row.dos) << std::strerror(row.host);
}

}  // namespace
