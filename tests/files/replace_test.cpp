// The replace of an old file by a new one on every host: the old name gets the new text under the
// spelling the host had for it, and a failure at any step leaves the old file whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files/dos_faults.h"
#include "platform/files/dos_files.h"
#include "support/scratch_dir.h"
#include "tests/files/files_fixture.h"

namespace {

using files_test::ScratchDirTest;
using Names = std::vector<std::string>;

constexpr const char* kTemp = "__0ZOZED.M~~";

class ReplaceTest : public ScratchDirTest {};

struct PlaceRow {
  const char* label;
  const char* oldFile;  // nullptr: nothing has the name yet
  Names after;
};

// Another letter case of the name finds the old file, which keeps its host spelling: no second
// file beside it.
TEST_F(ReplaceTest, TheNewFileTakesTheOldNameOrMakesIt) {
  const PlaceRow rows[] = {
      {"an old file of the same spelling", "ABC.M", {"ABC.M"}},
      {"an old file in lower case", "abc.m", {"abc.m"}},
      {"no old file", nullptr, {"ABC.M"}},
  };
  for (const PlaceRow& row : rows) {
    SCOPED_TRACE(row.label);
    scratch().Clear();
    if (row.oldFile != nullptr) scratch().Write(row.oldFile, "old text, longer than the new");
    scratch().Write(kTemp, "new text");
    ASSERT_EQ(dos::ReplaceFile(kTemp, "ABC.M"), dos::kOk);
    EXPECT_EQ(scratch().Names(), row.after);
    EXPECT_EQ(scratch().Read(row.after.front()), "new text");
  }
}

struct StepRow {
  dos::FileOp op;
  int nth;
  bool replaced;  // the fault comes when the new file already has the name
};

// A fault at every step of the replace, in turn: before the rename the old file is whole and the
// new one is still there for the caller to erase; after it, the change stands.
TEST_F(ReplaceTest, AFaultAtAnyStepLeavesTheOldFileOrTheNewOne) {
  const StepRow rows[] = {
      {dos::FileOp::Metadata, 1, false},
      {dos::FileOp::Sync, 1, false},
      {dos::FileOp::Replace, 1, false},
      {dos::FileOp::Sync, 2, true},
  };
  for (const StepRow& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.op) * 10 + row.nth);
    scratch().Write("ABC.M", "old");
    scratch().Write(kTemp, "new text");
    dos::InjectFault(row.op, row.nth, dos::kAccessDenied);
    const dos::DosError error = dos::ReplaceFile(kTemp, "ABC.M");
    EXPECT_FALSE(dos::FaultArmed());
    dos::ClearFaults();
    EXPECT_EQ(error, row.replaced ? dos::kOk : dos::kAccessDenied);
    EXPECT_EQ(scratch().Read("ABC.M"), row.replaced ? "new text" : "old");
    EXPECT_EQ(scratch().Exists(kTemp), !row.replaced);
  }
}

// The order of the host calls, not only that each was made: the new file's text is on the disk
// before the file takes the name, and the directory's names after it.
TEST_F(ReplaceTest, TheNewFileIsOnTheDiskBeforeItTakesTheName) {
  scratch().Write("ABC.M", "old");
  scratch().Write(kTemp, "new text");
  std::vector<dos::HostCallNote> calls;
  dos::NoteHostCallsIn(&calls);
  ASSERT_EQ(dos::ReplaceFile(kTemp, "ABC.M"), dos::kOk);
  dos::NoteHostCallsIn(nullptr);
  const auto at = [&](auto matches) {
    return std::ranges::find_if(calls, matches) - calls.begin();
  };
  const auto opened = at([](const dos::HostCallNote& n) { return n.call == dos::HostCall::Open && n.path.ends_with(kTemp); });
  const auto synced = at([](const dos::HostCallNote& n) { return n.call == dos::HostCall::Sync; });
  const auto moved = at([](const dos::HostCallNote& n) {
    return (n.call == dos::HostCall::Rename || n.call == dos::HostCall::Replace) && n.path.ends_with(kTemp);
  });
  const auto directory = at([](const dos::HostCallNote& n) { return n.call == dos::HostCall::SyncDirectory; });
  const auto none = static_cast<std::ptrdiff_t>(calls.size());
  ASSERT_LT(moved, none) << "no call moved the new file";
  EXPECT_LT(opened, synced);
  EXPECT_LT(synced, moved);
  EXPECT_LT(moved, directory);
  EXPECT_LT(directory, none);
}

// Another program at work in the same directory: between the read of the file and its replace it
// changes the file, erases it or puts another in its place, or puts its own file under the
// temporary name. Nothing is replaced then; the other program's work stands.
TEST_F(ReplaceTest, TheFileReadAndTheFileWrittenMustStillBeThere) {
  struct Row {
    const char* what;
    void (*meanwhile)(const support::ScratchDir&);
    const char* target;  // what ABC.M holds afterwards; nullptr: it is not there
    dos::DosError eraseTemp;  // what the erase of the program's own temporary file gives afterwards
  };
  const Row rows[] = {
      {"nothing", [](const support::ScratchDir&) {}, "new text", dos::kFileNotFound},
      {"the file changed", [](const support::ScratchDir& d) { d.Write("ABC.M", "their longer text"); }, "their longer text",
       dos::kOk},
      {"the file erased", [](const support::ScratchDir& d) { d.Remove("ABC.M"); }, nullptr, dos::kOk},
      {"another file in its place",
       [](const support::ScratchDir& d) {
         d.Write("OTHER.M", "theirs");
         d.Remove("ABC.M");
         ASSERT_EQ(dos::Rename("OTHER.M", "ABC.M"), dos::kOk);
       },
       "theirs", dos::kOk},
      {"their own temporary file",
       [](const support::ScratchDir& d) {
         d.Write("THEIRS.TMP", "their temporary file");
         ASSERT_EQ(dos::ReplaceFile("THEIRS.TMP", kTemp), dos::kOk);
       },
       "old", dos::kSharingViolation},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    scratch().Clear();
    scratch().Write("ABC.M", "old");
    dos::File read;
    ASSERT_EQ(read.OpenToRead("ABC.M"), dos::kOk);
    const dos::FileStamp readStamp = read.Stamp();
    ASSERT_EQ(read.Close(), dos::kOk);
    dos::File temp;
    ASSERT_EQ(temp.Create(kTemp), dos::kOk);
    ASSERT_EQ(temp.WriteBlock("new text", 8), dos::kOk);
    ASSERT_EQ(temp.Close(), dos::kOk);
    const dos::FileStamp written = temp.Stamp();
    row.meanwhile(scratch());
    const dos::ReplaceResult result =
        dos::ReplaceGuarded(kTemp, "ABC.M", {.written = written, .read = readStamp, .inPlace = true});
    const bool replaced = row.target != nullptr && std::string(row.target) == "new text";
    EXPECT_EQ(result.error, replaced ? dos::kOk : dos::kSharingViolation);
    EXPECT_FALSE(result.damaged);
    EXPECT_EQ(scratch().Exists("ABC.M"), row.target != nullptr);
    if (row.target != nullptr) {
      EXPECT_EQ(scratch().Read("ABC.M"), row.target);
    }
    // Another program's temporary file is its own to put in place or erase.
    EXPECT_EQ(dos::EraseOwnFile(kTemp, &written), row.eraseTemp);
  }
}

}  // namespace
