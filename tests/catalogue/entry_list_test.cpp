#include "catalogue/entry_list.h"
#include "catalogue/run_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace catalogue {
namespace {

class EntryListTest : public ::testing::Test {
 protected:
  EntryListTest() { ResetRunState(); }
  ~EntryListTest() override { ResetRunState(); }

  // Fills entries 1..n and marks every slot above them, so that a sort or removal that reaches
  // past EntryCount shows.
  static void Fill(const std::vector<std::string>& texts) {
    ResetRunState();
    for (std::size_t i = 0; i < texts.size(); ++i) EntryList[i + 1] = texts[i];
    for (std::size_t i = texts.size() + 1; i < EntryList.size(); ++i) EntryList[i] = kLeftover;
    EntryCount = static_cast<std::uint8_t>(texts.size());
  }
  static std::vector<std::string> Entries() {
    return {EntryList.begin() + 1, EntryList.begin() + 1 + EntryCount};
  }
  static void ExpectLeftoversUntouched(std::size_t from) {
    for (std::size_t i = from; i < EntryList.size(); ++i) EXPECT_EQ(EntryList[i], kLeftover) << "slot " << i;
  }

  // Short enough to give the empty key at every column used here, the smallest key there is.
  static constexpr const char* kLeftover = "~";
};

std::vector<std::string> Numbered(int n) {
  std::vector<std::string> texts;
  for (int i = 1; i <= n; ++i) texts.push_back("entry " + std::to_string(i));
  return texts;
}

// --- The sort, written out step by step as documented, with its own byte comparison. ---

std::string ReferenceKey(const std::string& text, int column) {
  const auto from = static_cast<std::size_t>(column - 1);
  return from < text.size() ? text.substr(from) : std::string();
}

bool ReferenceGreater(const std::string& a, const std::string& b, int column) {
  const std::string ka = ReferenceKey(a, column);
  const std::string kb = ReferenceKey(b, column);
  for (std::size_t p = 0; p < ka.size() && p < kb.size(); ++p) {
    const auto ca = static_cast<unsigned char>(ka[p]);
    const auto cb = static_cast<unsigned char>(kb[p]);
    if (ca != cb) return ca > cb;
  }
  return ka.size() > kb.size();
}

std::vector<std::string> ReferenceSort(std::vector<std::string> texts, int column) {
  // 1-based, as the steps count.
  texts.insert(texts.begin(), std::string());
  const int n = static_cast<int>(texts.size()) - 1;
  int gap = n / 2;
  while (gap > 0) {
    for (int i = 1; i <= n - gap; ++i) {
      int j = i;
      while (j >= 1) {
        const int k = j + gap;
        auto& low = texts[static_cast<std::size_t>(j)];
        auto& high = texts[static_cast<std::size_t>(k)];
        if (!ReferenceGreater(low, high, column)) break;
        std::swap(low, high);
        j -= gap;
      }
    }
    gap /= 2;
  }
  texts.erase(texts.begin());
  return texts;
}

struct SortCase {
  const char* what;
  int column;
  std::vector<std::string> before;
  std::vector<std::string> after;
};

TEST_F(EntryListTest, SortOrdersByUnsignedBytesFromTheKeyColumn) {
  const SortCase cases[] = {
      {"no entries", 1, {}, {}},
      {"one entry: the first gap is 0", 1, {"Z"}, {"Z"}},
      {"column beyond every entry: all keys empty", 5, {"CCC", "BB", "A", "DDDD"}, {"CCC", "BB", "A", "DDDD"}},
      {"upper case before lower case", 1, {"b", "B"}, {"B", "b"}},
      {"a key that begins another is smaller", 1, {"ABC", "AB"}, {"AB", "ABC"}},
      {"C A B", 1, {"C", "A", "B"}, {"A", "B", "C"}},
      {"0xE9 after z: bytes are unsigned", 1, {"\xE9t\xE9", "zulu", "Alpha"}, {"Alpha", "zulu", "\xE9t\xE9"}},
      {"space before digits before letters", 1, {"A", "1", " x"}, {" x", "1", "A"}},
      {"an entry ending before the column has the empty key", 2, {"xB", "x", "xA"}, {"x", "xA", "xB"}},
      // Column 2 would give xAc, xBb, xCa; column 4 would leave the order alone.
      {"the key starts exactly at the column", 3, {"xBb", "xAc", "xCa"}, {"xCa", "xBb", "xAc"}},
      // Worked by hand through the steps: gap 2 swaps 1 and 3, gap 1 swaps 3 and 4.
      {"ties as the steps leave them, n = 4", 2, {"aB", "bA", "cA", "dA"}, {"cA", "bA", "dA", "aB"}},
      // Gap 2 at i = 3 swaps 3 and 5, then walks back and swaps 1 and 3; gap 1 swaps 3 and 4.
      {"ties as the steps leave them, n = 5", 2, {"1B", "2A", "3B", "4A", "5A"}, {"5A", "2A", "4A", "1B", "3B"}},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.what);
    Fill(c.before);
    SortEntries(c.column);
    EXPECT_EQ(Entries(), c.after);
    EXPECT_EQ(EntryCount, c.before.size());
    ExpectLeftoversUntouched(c.before.size() + 1);
  }
}

// Keys from a handful of values, so that nearly every key occurs many times; the serial in
// front of the key column tells the tied entries apart.
std::vector<std::string> CollidingEntries(int n) {
  const char* const keys[] = {"", "A", "AB", "B", "b", "A ", "\xE9", " ", "AB", "B"};
  std::uint32_t seed = 12345;
  std::vector<std::string> texts;
  for (int i = 0; i < n; ++i) {
    seed = seed * 1103515245u + 12345u;
    std::string serial = std::to_string(1000 + i).substr(1);
    texts.push_back(serial + "|" + keys[(seed >> 16) % std::size(keys)]);
  }
  return texts;
}

TEST_F(EntryListTest, SortLeavesTiesExactlyWhereTheHalvingShellSortStepsLeaveThem) {
  constexpr int kKeyColumn = 5;
  const std::vector<std::string> full = CollidingEntries(kMaxEntries);

  // The data only proves something if a stable sort would order the ties differently.
  std::vector<std::string> stable = full;
  std::stable_sort(stable.begin(), stable.end(), [](const std::string& a, const std::string& b) {
    return ReferenceGreater(b, a, kKeyColumn);
  });
  ASSERT_NE(ReferenceSort(full, kKeyColumn), stable);

  // Every count, since the gap sequence and so the order of the ties depends on it.
  for (int n = 0; n <= kMaxEntries; ++n) {
    SCOPED_TRACE("count " + std::to_string(n));
    const std::vector<std::string> before(full.begin(), full.begin() + n);
    Fill(before);
    SortEntries(kKeyColumn);
    ASSERT_EQ(Entries(), ReferenceSort(before, kKeyColumn));
    ExpectLeftoversUntouched(static_cast<std::size_t>(n) + 1);
  }
}

TEST_F(EntryListTest, AppendCutsTo80AndStopsAt200) {
  const std::string long85 = std::string(80, 'x').replace(0, 5, "HEADx") + "TAIL!";
  AppendEntry(long85);
  AppendEntry(std::string(80, 'y'));
  AppendEntry("");
  ASSERT_EQ(EntryCount, 3);
  EXPECT_EQ(EntryList[1], long85.substr(0, 80));
  EXPECT_EQ(EntryList[2], std::string(80, 'y'));
  EXPECT_EQ(EntryList[3], "");

  ResetRunState();
  for (int i = 1; i <= kMaxEntries + 5; ++i) AppendEntry("entry " + std::to_string(i));
  EXPECT_EQ(EntryCount, kMaxEntries);
  EXPECT_EQ(Entries(), Numbered(kMaxEntries));
}

struct RemoveCase {
  const char* what;
  int count;
  int current;
  int index;
  int currentAfter;
};

TEST_F(EntryListTest, RemoveClosesTheGapAndKeepsCurrentEntryInRange) {
  const RemoveCase cases[] = {
      {"200 entries, remove 150", 200, 150, 150, 150},
      {"200 entries, remove the first", 200, 1, 1, 1},
      {"remove the last while current names it", 200, 200, 200, 199},
      {"remove the last of three while current names it", 3, 3, 3, 2},
      {"current above the removed one stays", 5, 3, 1, 3},
      {"current on the last, an earlier one removed", 5, 5, 2, 4},
      {"remove the only entry", 1, 1, 1, 0},
  };
  for (const RemoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> before = Numbered(c.count);
    Fill(before);
    CurrentEntry = static_cast<std::uint8_t>(c.current);
    RemoveEntry(c.index);

    std::vector<std::string> expected = before;
    expected.erase(expected.begin() + (c.index - 1));
    EXPECT_EQ(Entries(), expected);
    EXPECT_EQ(EntryCount, c.count - 1);
    EXPECT_EQ(CurrentEntry, c.currentAfter);
    // The slot above the new count keeps its old text; the ones beyond are not touched.
    EXPECT_EQ(EntryList[static_cast<std::size_t>(c.count)], before.back());
    ExpectLeftoversUntouched(static_cast<std::size_t>(c.count) + 1);
  }
}

}  // namespace
}  // namespace catalogue
