#include "catalogue/entry_scan.h"

#include "catalogue/entry_list.h"
#include "catalogue/run_state.h"
#include "platform/files/dir_listing.h"
#include "platform/files/dos_files.h"
#include "ui/dialogs.h"

namespace catalogue {

void ScanEntries(const EntryScan& scan) {
  ui::ShowPleaseWait();
  // One reading of the directory answers the search and every lookup of the scan (a briefing
  // that is not there, a name in lower case), while another program may change it meanwhile.
  const dos::ListingScope operation;
  EntryCount = 0;
  dos::SearchRec found;
  for (dos::DosError rc = dos::FindFirst(scan.pattern, dos::kArchive, found); rc == dos::kOk && EntryCount < kMaxEntries;
       rc = dos::FindNext(found)) {
    if (const std::optional<std::string> entry = scan.entryOf(found.name)) AppendEntry(*entry);
  }
  SortEntries(scan.sortColumn);
  CurrentEntry = 1;
  for (int i = 1; i <= EntryCount; ++i) {
    if (EntryList[static_cast<std::size_t>(i)].compare(0, scan.startWidth, scan.startKey) == 0) {
      CurrentEntry = static_cast<std::uint8_t>(i);
    }
  }
  ui::ClosePleaseWait();
}

}  // namespace catalogue
