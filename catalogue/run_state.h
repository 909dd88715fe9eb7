// The one list of scanned entries both editors share, and where the user stands in it: the
// catalogue's whole run state, reset at the start of a run with one assignment.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "catalogue/entry_list.h"

namespace catalogue {

struct RunState {
  // Entries 1..EntryCount are valid; element 0 is unused, so indices read as the callers count.
  std::array<std::string, kMaxEntries + 1> EntryList;
  std::uint8_t EntryCount = 0;
  // The entry the user last chose; the picker starts on it.
  std::uint8_t CurrentEntry = 0;
  // Under the picker's highlight when it was last left, by Enter or by Esc.
  std::uint8_t PickedEntry = 0;
  friend bool operator==(const RunState&, const RunState&) = default;
};

inline RunState Run;

// The names the rest of the program knows them by.
inline std::array<std::string, kMaxEntries + 1>& EntryList = Run.EntryList;
inline std::uint8_t& EntryCount = Run.EntryCount;
inline std::uint8_t& CurrentEntry = Run.CurrentEntry;
inline std::uint8_t& PickedEntry = Run.PickedEntry;

// An empty list with nothing chosen, as at load time.
void ResetRunState();

}  // namespace catalogue
