#include "catalogue/entry_list.h"

#include <string_view>

#include "catalogue/run_state.h"

namespace catalogue {

namespace {

std::string_view Key(const std::string& entry, int column) {
  const auto from = static_cast<std::size_t>(column - 1);
  if (column < 1 || from >= entry.size()) return {};
  return std::string_view(entry).substr(from);
}

// Byte-wise, unsigned, the shorter key first when it begins the other: what string_view's
// comparison does for char_traits<char>, which compares as unsigned char.
bool KeyGreater(const std::string& a, const std::string& b, int column) { return Key(a, column) > Key(b, column); }

}  // namespace

void AppendEntry(const std::string& text) {
  if (EntryCount >= kMaxEntries) return;
  ++EntryCount;
  EntryList[EntryCount] = text.substr(0, kEntryWidth);
}

void SortEntries(int column) {
  const int count = EntryCount;
  for (int gap = count / 2; gap > 0; gap /= 2) {
    for (int i = 1; i <= count - gap; ++i) {
      for (int j = i; j >= 1; j -= gap) {
        const auto low = static_cast<std::size_t>(j);
        const auto high = static_cast<std::size_t>(j + gap);
        if (!KeyGreater(EntryList[low], EntryList[high], column)) break;
        EntryList[low].swap(EntryList[high]);
      }
    }
  }
}

void RemoveEntry(int index) {
  if (index < 1 || index > EntryCount) return;
  for (int i = index; i < EntryCount; ++i) {
    EntryList[static_cast<std::size_t>(i)] = EntryList[static_cast<std::size_t>(i + 1)];
  }
  --EntryCount;
  if (CurrentEntry > EntryCount) --CurrentEntry;
}

}  // namespace catalogue
