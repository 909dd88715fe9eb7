#include "missions/mission_delete.h"

#include "catalogue/entry_list.h"
#include "catalogue/run_state.h"
#include "missions/mission_files.h"
#include "platform/files/dir_listing.h"
#include "session/file_helpers.h"
#include "session/run_state.h"
#include "session/settings.h"
#include "ui/dialogs.h"

namespace missions {

ListResult DeleteMission(ui::BoxRef& list) {
  const std::string entry = catalogue::EntryList[catalogue::CurrentEntry];
  const std::string name = MissionName(entry);
  const std::string fileName = MissionFileName(entry);
  const bool withBriefing = HasBriefing(entry);
  if (!ui::ConfirmBox(name, withBriefing ? "Delete this mission/briefing ?" : "Delete this mission ?")) {
    return ListResult::BackToList;
  }
  // Every report from here on stands where the list was.
  ui::HideBox(list);
  // The backups, the erases and the checks that the files went take their names from one
  // reading of the game directory, which records the erases.
  const dos::ListingScope operation;
  if (!BackedUpGameFile(fileName, "deleted")) return ListResult::RefreshList;
  if (withBriefing && !BackedUpGameFile(fileName + "T", "deleted")) {
    DropBackup(fileName);
    return ListResult::RefreshList;
  }
  // The list stays true to the disk: a mission file that could not be erased keeps its entry and
  // its briefing, and whichever file is left over is named.
  session::DeleteFileIfExists(session::GameDir + fileName);
  if (session::FileIsListed(session::GameDir + fileName)) {
    DropBackup(fileName);
    if (withBriefing) DropBackup(fileName + "T");
    ShowProcessingError(fileName);
    return ListResult::RefreshList;
  }
  if (withBriefing) session::DeleteFileIfExists(session::GameDir + fileName + "T");
  if (withBriefing && session::FileIsListed(session::GameDir + fileName + "T")) {
    DropBackup(fileName + "T");
    ShowProcessingError(fileName + "T");
  } else {
    ui::MessageBox(withBriefing ? "Mission/briefing deleted" : "Mission deleted");
  }
  catalogue::RemoveEntry(catalogue::CurrentEntry);
  return ListResult::RefreshList;
}

}  // namespace missions
