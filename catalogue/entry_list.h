// The steps on the one list of scanned entries both editors share (catalogue/run_state.h): roster
// lines or mission lines, shown by the picker, patched column by column after a change.
#pragma once

#include <cstddef>
#include <string>

namespace catalogue {

constexpr int kMaxEntries = 200;
constexpr std::size_t kEntryWidth = 80;

// A scan's next line, cut to 80 characters; nothing once the list is full.
void AppendEntry(const std::string& text);
// Ascending by the text from Column on, compared as unsigned bytes; ties end where the halving
// Shell sort leaves them.
void SortEntries(int column);
void RemoveEntry(int index);

}  // namespace catalogue
