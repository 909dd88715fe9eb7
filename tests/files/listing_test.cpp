// The listings kept of directories: lookups in another letter case and searches see every change,
// the program's own at once, another program's whether it comes long after the reading or in
// the same tick of the clock, fine or of whole seconds; a listing is never taken for another
// directory's, and a kept one still opens the spelling asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/files/dir_listing.h"
#include "platform/files/dos_faults.h"
#include "platform/files/dos_files.h"
#include "platform/files/host_fs.h"
#include "support/host_probe.h"
#include "support/scratch_dir.h"
#include "tests/files/files_fixture.h"

namespace {

using files_test::ScratchDirTest;
using Names = std::vector<std::string>;

Names Search(const std::string& pattern) {
  Names names;
  dos::SearchRec rec;
  for (dos::DosError error = dos::FindFirst(pattern, dos::kArchive, rec); error == dos::kOk;
       error = dos::FindNext(rec)) {
    names.push_back(rec.name);
  }
  return names;
}

bool Opens(const std::string& name) {
  dos::File file;
  return file.OpenToRead(name) == dos::kOk;
}

// Past the time within which the directory's clock could give a later change the same time as
// the reading: from here on the listing read is the one kept.
void LetTheDirectorySettle() { std::this_thread::sleep_for(std::chrono::milliseconds(120)); }

class ListingTest : public ScratchDirTest {};

TEST_F(ListingTest, TheProgramsOwnChangesShowAtOnce) {
  scratch().Write("old.m", "o");
  LetTheDirectorySettle();
  ASSERT_EQ(Search("*.M"), Names{"OLD.M"});
  dos::File file;
  ASSERT_EQ(file.Create("new.m"), dos::kOk);
  ASSERT_EQ(file.Close(), dos::kOk);
  EXPECT_EQ(Search("*.M"), (Names{"NEW.M", "OLD.M"}));
  ASSERT_EQ(dos::Rename("OLD.M", "moved.m"), dos::kOk);
  EXPECT_TRUE(Opens("MOVED.M"));
  EXPECT_FALSE(Opens("OLD.M"));
  ASSERT_EQ(dos::Erase("NEW.M"), dos::kOk);
  EXPECT_EQ(Search("*.M"), Names{"MOVED.M"});
}

TEST_F(ListingTest, AnotherProgramsChangesShow) {
  scratch().Write("a.m", "a");
  LetTheDirectorySettle();
  ASSERT_EQ(Search("*.M"), Names{"A.M"});
  ASSERT_FALSE(Opens("B.M"));
  scratch().Write("b.m", "b");
  EXPECT_TRUE(Opens("B.M"));
  EXPECT_EQ(Search("*.M"), (Names{"A.M", "B.M"}));
  scratch().Remove("a.m");
  EXPECT_FALSE(Opens("A.M"));
  EXPECT_EQ(Search("*.M"), Names{"B.M"});
}

// Two changes in one tick give the directory the same time; the listing read between them must
// not be trusted afterwards. Many rounds, since a round may fall on a tick's border.
TEST_F(ListingTest, AChangeInTheSameTickAsTheReadingShows) {
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE(round);
    const std::string first = "f" + std::to_string(round) + ".m";
    const std::string second = "s" + std::to_string(round) + ".m";
    scratch().Write(first, "");
    ASSERT_TRUE(Opens("F" + std::to_string(round) + ".M"));
    scratch().Write(second, "");
    EXPECT_TRUE(Opens("S" + std::to_string(round) + ".M"));
  }
}

constexpr std::int64_t kSecondNs = 1'000'000'000;

// The current directory's stamp as a file system of whole seconds gives it.
dos::HostDirStamp CoarseStamp() {
  dos::HostDirStamp stamp;
  EXPECT_EQ(dos::StampHostDirectory("", stamp), dos::kOk);
  stamp.modified -= stamp.modified % kSecondNs;
  stamp.changed -= stamp.changed % kSecondNs;
  return stamp;
}

struct Seen {
  bool byLookup = false;
  bool bySearch = false;
};

// On a clock of whole seconds, the directory is searched at sinceChange after the start of the
// second of its last change, and right after that reading a new name comes in, moved there so
// that the directory keeps its count of names, which some file systems give as its size. Then
// whether a lookup and a search find it. None when the second turned in between after all, so
// that the stamp changed and the round showed nothing: a few rounds make one that counts.
std::optional<Seen> NewNameSeen(std::int64_t sinceChange) {
  for (int round = 0; round < 5; ++round) {
    support::ScratchDir dir(support::ScratchDir::Enter::Yes, "listing-clock");
    dir.Write("old.m", "");
    dir.Write("fresh.tmp", "");
    const dos::HostDirStamp before = CoarseStamp();
    dos::UseCoarseListingClock(std::max(before.modified, before.changed) + sinceChange);
    EXPECT_EQ(Search("*.M"), Names{"OLD.M"});
    std::filesystem::rename(dir.Path("fresh.tmp"), dir.Path("new.m"));
    const bool same = CoarseStamp() == before;
    const Seen seen{Opens("NEW.M"), Search("*.M") == Names{"NEW.M", "OLD.M"}};
    dos::UseHostListingClock();
    if (same) return seen;
  }
  return std::nullopt;
}

struct ClockRow {
  const char* when;
  std::int64_t sinceChange;
  bool seen;
};

// A listing read within a tick of the directory's last change serves only its own call, whatever
// the clock: here one of whole seconds, as on macOS or FAT, which ticks every two. Read after
// that, it is kept, and the test's clock is seen to be the one that judged it.
TEST_F(ListingTest, OnAClockOfWholeSecondsAChangeInTheSameTickShows) {
  const ClockRow rows[] = {
      {"in the second of the change", kSecondNs / 2, true},
      {"in the second after it", kSecondNs * 3 / 2, true},
      {"long after it", 10 * kSecondNs, false},
  };
  for (const ClockRow& row : rows) {
    SCOPED_TRACE(row.when);
    const std::optional<Seen> seen = NewNameSeen(row.sinceChange);
    ASSERT_TRUE(seen.has_value()) << "the directory's stamp changed with every new name";
    EXPECT_EQ(seen->byLookup, row.seen);
    EXPECT_EQ(seen->bySearch, row.seen);
  }
}

int ListingsRead(const std::vector<dos::HostCallNote>& calls) {
  return static_cast<int>(std::ranges::count(calls, dos::HostCall::List, &dos::HostCallNote::call));
}

// Within one operation a directory that another program changes all the while is read once,
// and every lookup of the operation is answered from that reading; what the operation itself
// makes, renames or erases shows at once. After it, the next operation sees the other program's
// names.
TEST_F(ListingTest, AnOperationReadsADirectoryOnceWhileAnotherProgramChangesIt) {
  for (int i = 0; i < 20; ++i) scratch().Write("m" + std::to_string(i) + ".m", "");
  std::vector<dos::HostCallNote> calls;
  {
    const dos::ListingScope operation;
    dos::NoteHostCallsIn(&calls);
    for (int i = 0; i < 20; ++i) {
      EXPECT_TRUE(Opens("M" + std::to_string(i) + ".M"));
      EXPECT_FALSE(Opens("M" + std::to_string(i) + ".MT"));
      scratch().Write("other" + std::to_string(i) + ".tmp", "");  // the other program's
    }
    dos::File made;
    ASSERT_EQ(made.Create("NEW.M~~"), dos::kOk);
    ASSERT_EQ(made.Close(), dos::kOk);
    EXPECT_TRUE(Opens("new.m~~"));
    ASSERT_EQ(dos::Rename("NEW.M~~", "new.m"), dos::kOk);
    EXPECT_TRUE(Opens("NEW.M"));
    EXPECT_FALSE(Opens("NEW.M~~"));
    ASSERT_EQ(dos::Erase("M0.M"), dos::kOk);
    EXPECT_FALSE(Opens("M0.M"));
    EXPECT_EQ(Search("OTHER*.TMP"), Names{});
    dos::NoteHostCallsIn(nullptr);
  }
  EXPECT_EQ(ListingsRead(calls), 1);
  EXPECT_EQ(Search("OTHER*.TMP").size(), 20u);
  EXPECT_TRUE(Opens("new.m"));
}

// The reading that an operation made of a directory that had settled serves the operations
// after it while the directory stands; a name an operation makes shows in its own listing, and
// the next operation reads the directory again.
TEST_F(ListingTest, ASettledDirectoryReadInAnOperationServesTheNextOnes) {
  for (int i = 0; i < 5; ++i) scratch().Write("m" + std::to_string(i) + ".m", "");
  dos::UseCoarseListingClock(dos::HostNowNs() + 10 * kSecondNs);
  std::vector<dos::HostCallNote> calls;
  dos::NoteHostCallsIn(&calls);
  for (int i = 0; i < 3; ++i) {
    const dos::ListingScope operation;
    EXPECT_TRUE(Opens("M1.M"));
    EXPECT_FALSE(Opens("M1.MT"));
  }
  const int readByThree = ListingsRead(calls);
  {
    const dos::ListingScope operation;
    dos::File made;
    ASSERT_EQ(made.Create("NEW.M"), dos::kOk);
    ASSERT_EQ(made.Close(), dos::kOk);
    EXPECT_TRUE(Opens("new.m"));
  }
  {
    const dos::ListingScope operation;
    EXPECT_TRUE(Opens("new.m"));
    EXPECT_EQ(Search("*.M").size(), 6u);
  }
  dos::NoteHostCallsIn(nullptr);
  EXPECT_EQ(readByThree, 1);
  EXPECT_EQ(ListingsRead(calls), 2);
}

// A reset leaves the file layer as a new process has it: the listing kept is read again, and
// nothing a test armed waits any more, the faults, the failures and actions of host calls, the
// cut-off and the notes alike.
TEST_F(ListingTest, AResetKeepsNoListingAndNothingArmed) {
  scratch().Write("m1.m", "");
  dos::UseCoarseListingClock(dos::HostNowNs() + 10 * kSecondNs);
  ASSERT_EQ(Search("*.M"), Names{"M1.M"});
  std::vector<dos::HostCallNote> before;
  dos::NoteHostCallsIn(&before);
  dos::InjectFault(dos::FileOp::Open, 1, dos::kAccessDenied);
  dos::FailHostCall(dos::HostCall::List, 1, dos::kGeneralFailure);
  bool acted = false;
  dos::AtHostCall(dos::HostCall::List, 1, "", [&acted] { acted = true; });
  dos::CutOffAtHostCall(1);
  dos::ResetFiles();
  EXPECT_FALSE(dos::FaultArmed());
  EXPECT_EQ(dos::HostCallsMade(), 0);
  std::vector<dos::HostCallNote> after;
  dos::NoteHostCallsIn(&after);
  EXPECT_EQ(Search("*.M"), Names{"M1.M"});
  dos::NoteHostCallsIn(nullptr);
  EXPECT_TRUE(before.empty());
  EXPECT_EQ(ListingsRead(after), 1);
  EXPECT_FALSE(acted);
}

// Two folders made in one tick have the same times: each is still listed as itself, as the
// developer directories C:\VORSK\KYR and C:\VORSK\KYR\SOURCE are, made by one mkdir.
TEST_F(ListingTest, FoldersOfOneTickAreEachTheirOwn) {
  const auto times = [](const char* dir) {
    dos::HostDirStamp stamp;
    EXPECT_EQ(dos::StampHostDirectory(dir, stamp), dos::kOk);
    return std::pair{stamp.modified / kSecondNs, stamp.changed / kSecondNs};
  };
  for (int round = 0; round < 5; ++round) {
    scratch().Clear();
    scratch().MakeDir("kyr/source");
    scratch().Write("kyr/PLT001.P", "");
    scratch().Write("kyr/source/VAZIZIR.DAT", "");
    if (times("kyr") != times("kyr/source")) continue;
    dos::UseCoarseListingClock(dos::HostNowNs() + 10 * kSecondNs);
    EXPECT_EQ(Search("KYR\\*.*"), Names{"PLT001.P"});
    EXPECT_EQ(Search("KYR\\SOURCE\\*.*"), Names{"VAZIZIR.DAT"});
    EXPECT_EQ(Search("KYR\\*.*"), Names{"PLT001.P"});
    return;
  }
  GTEST_SKIP() << "the two folders never had their last change in one second";
}

// The listing that a search kept answers the lookups after it: of two spellings of one name the
// one spelt exactly opens, and a third spelling takes the byte-wise smallest.
TEST_F(ListingTest, AKeptListingOpensTheSpellingAskedFor) {
  if (support::HostFindsAnyCase()) GTEST_SKIP() << "two spellings are one file on this host";
  scratch().Write("abc.m", "lower");
  scratch().Write("ABC.M", "upper");
  dos::UseCoarseListingClock(dos::HostNowNs() + 10 * kSecondNs);
  ASSERT_EQ(Search("*.M"), Names{"ABC.M"});
  const std::pair<const char*, const char*> rows[] = {{"abc.m", "lower"}, {"ABC.M", "upper"}, {"Abc.m", "upper"}};
  for (const auto& [name, text] : rows) {
    SCOPED_TRACE(name);
    dos::File file;
    ASSERT_EQ(file.OpenToRead(name), dos::kOk);
    std::string line;
    EXPECT_EQ(file.ReadLine(line), dos::kOk);
    EXPECT_EQ(line, text);
  }
}

// Answered from a listing kept of the directory, without a question to the host about the name,
// every lookup gives what the host's own answer gives: a read-only file is still refused, a FIFO
// or a link to a device is still no file, and a link to a file is the file, whatever the letter
// case of the name asked for.
TEST_F(ListingTest, AKeptListingAnswersAsTheHostWould) {
  MakeEveryKind(true);
  const bool linked = support::MakeSymbolicLink("rw.dat", scratch().Path("link.dat"));
  LetTheDirectorySettle();
  ASSERT_EQ(Search("*.DAT"), linked ? (Names{"LINK.DAT", "RO.DAT", "RW.DAT"}) : (Names{"RO.DAT", "RW.DAT"}));
  const auto existing = [](const char* name) {
    dos::File file;
    return file.OpenExisting(name);
  };
  const auto text = [](const char* name) {
    dos::File file;
    return file.OpenToRead(name);
  };
  EXPECT_EQ(existing("RW.DAT"), dos::kOk);
  if (linked) {
    EXPECT_EQ(existing("LINK.DAT"), dos::kOk);
  }
  EXPECT_EQ(existing("RO.DAT"), dos::kAccessDenied);
  EXPECT_EQ(text("RO.DAT"), dos::kOk);
  EXPECT_EQ(existing("SUB"), dos::kAccessDenied);
  EXPECT_EQ(text("FIFO.DAT"), dos::kFileNotFound);
  EXPECT_EQ(text("DEV.DAT"), dos::kFileNotFound);
  EXPECT_EQ(text("NONE.DAT"), dos::kFileNotFound);
  EXPECT_EQ(dos::Erase("RO.DAT"), dos::kAccessDenied);
  EXPECT_EQ(scratch().Read("ro.dat"), "ro");
}

// A listing belongs to its directory, not to a name: "" is whatever directory is current.
TEST_F(ListingTest, TheCurrentDirectoryChangingChangesTheListing) {
  scratch().Write("only.m", "");
  LetTheDirectorySettle();
  ASSERT_TRUE(Opens("ONLY.M"));
  support::ScratchDir other(support::ScratchDir::Enter::Yes, "listing-other");
  other.Write("else.m", "");
  LetTheDirectorySettle();
  EXPECT_FALSE(Opens("ONLY.M"));
  EXPECT_EQ(Search("*.M"), Names{"ELSE.M"});
}

}  // namespace
