// The scan both editors open with: behind the wait box, the entry list filled from a directory
// search, sorted, and the picker's start found again.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace catalogue {

struct EntryScan {
  // The directory and the file names to search for, such as GameDir + "*.P".
  std::string pattern;
  // The entry of one file the search found, by its name as the search returns it; nothing when
  // the file is not to be listed.
  std::optional<std::string> (*entryOf)(const std::string& fileName) = nullptr;
  // The list is sorted by its entries from this column on.
  int sortColumn = 1;
  // The picker starts on the last entry whose first startWidth characters are startKey, or on
  // the first entry.
  std::size_t startWidth = 0;
  std::string_view startKey;
};

// Replaces the list with the entries of the files the search finds, in its order, until it ends
// or fails or the list is full.
void ScanEntries(const EntryScan& scan);

}  // namespace catalogue
