#include "pilots/pilot_editor.h"

#include <algorithm>

#include "catalogue/entry_list.h"
#include "catalogue/picker.h"
#include "catalogue/tables.h"
#include "pilots/patch_file.h"
#include "pilots/pilot_file.h"
#include "pilots/pilot_scan.h"
#include "platform/backups/backups.h"
#include "platform/files/dir_listing.h"
#include "session/file_helpers.h"
#include "session/settings.h"
#include "ui/box.h"
#include "ui/dialogs.h"
#include "ui/text.h"

namespace {

enum class NextStep { BackToActions, BackToPicker, RebuildList, Leave };

enum Action : std::uint8_t { kChooseMission = 1, kRevive = 2, kResetFailures = 3, kDelete = 4 };

constexpr const char* kListTitle = "Select a pilot";
constexpr const char* kMissionTitle = "Select any mission";
constexpr const char* kHeader = " nr   name                      mission  status  failed";

std::string& Current() { return EntryList[CurrentEntry]; }

// Columns 4 to 28, the two spaces before the name included: at most its first 23 characters.
std::string DisplayName() { return TrimSpaces(Columns(Current(), 4, 28)); }

// The lines the pilot's state allows are selectable, the others greyed.
std::uint8_t ChooseAction() {
  const std::string& line = Current();
  const std::string name = DisplayName();
  const bool hasMission = Column(line, kRosterMissionColumn) != '-';
  const bool alive = Column(line, kRosterStatusColumn) == '-';
  const bool hasFailures = Column(line, kRosterFailuresColumn) != '-';
  const int width = std::max(static_cast<int>(name.size()), 15) + 12;
  BoxRef actions;
  OpenBox(actions, 32, 12, 0, " Cheat pilot " + name, BoxLook::ActionMenu);
  AddBoxLine(actions, SubmenuLine(" Select any mission", width), SelectableIf(hasMission && alive));
  AddBoxLine(actions, " Undead pilot", SelectableIf(!alive));
  AddBoxLine(actions, " Reset mission failures  ", SelectableIf(hasFailures && alive));
  AddBoxLine(actions, " Delete pilot ...", kLineSelectable);
  const std::uint8_t choice = WaitForChoice(actions);
  CloseBox(actions, !LeaveMenus);
  return choice;
}

NextStep ChooseMission(BoxRef& list) {
  BoxRef missions;
  OpenPickBox(missions, 30, 3, 28, kMissionTitle, "", kPickerPage);
  const std::string line = Current();
  const int mission = TextToInt(Columns(line, kRosterMissionNumberColumn, kRosterMissionNumberColumn + 1));
  const std::uint8_t choice = PickList(CampaignListKind(Column(line, kRosterMissionColumn)), mission, 30, 3, 28);
  CloseBox(missions, !LeaveMenus);
  if (choice == kPollEsc) return NextStep::BackToActions;
  HideBox(list);
  if (PatchFile(PilotFileName(line), kMissionIndexAt, 1, std::string(1, static_cast<char>(choice - 1)),
                "pilot file modified", "cheat: mission set to " + std::to_string(choice))) {
    Current().replace(kRosterMissionNumberColumn - 1, 2, TwoDigits(choice));
  }
  return NextStep::RebuildList;
}

NextStep Revive(BoxRef& list) {
  HideBox(list);
  if (PatchFile(PilotFileName(Current()), kPilotStatusAt, 1, std::string(1, '\x01'), "Your pilot is back alive",
                "cheat: back alive")) {
    Current().replace(kRosterStatusColumn - 1, 6, StatusText(kAlive));
  }
  return NextStep::RebuildList;
}

NextStep ResetFailures(BoxRef& list) {
  HideBox(list);
  if (PatchFile(PilotFileName(Current()), kFailureCountAt, 1, std::string(1, '\0'), "Your failures have been reset",
                "cheat: failures reset")) {
    Current()[kRosterFailuresColumn - 1] = '-';
  }
  return NextStep::RebuildList;
}

NextStep DeletePilot(BoxRef& list) {
  const std::string name = DisplayName();
  if (!ConfirmBox(name, "Delete this pilot ?")) return NextStep::BackToPicker;
  const std::string fileName = PilotFileName(Current());
  HideBox(list);
  // The backup, the erase and the check that the file went take its name from one reading of
  // the game directory, which records the erase.
  const dos::ListingScope operation;
  if (!BackedUpPilotFile(fileName, "deleted")) return NextStep::RebuildList;
  DeleteFileIfExists(fileName);
  // A file that could not be erased (read-only, say) stays in the list and is reported, rather
  // than vanishing from the list while it is still on the disk.
  if (FileIsListed(fileName)) {
    backups::Drop(fileName);
    ShowDiskError(fileName);
    return NextStep::RebuildList;
  }
  MessageBox("Pilot \"" + name + "\" deleted");
  RemoveEntry(CurrentEntry);
  return NextStep::RebuildList;
}

NextStep RunAction(BoxRef& list) {
  switch (ChooseAction()) {
    case kChooseMission: return ChooseMission(list);
    case kRevive: return Revive(list);
    case kResetFailures: return ResetFailures(list);
    case kDelete: return DeletePilot(list);
    default: return NextStep::BackToPicker;
  }
}

// Picks pilots and runs actions until the list must be rebuilt or the user leaves.
NextStep PickAndAct(BoxRef& list) {
  NextStep next = NextStep::BackToPicker;
  do {
    std::uint8_t choice = CurrentEntry;
    if (next != NextStep::BackToActions) {
      choice = PickList(ListKind::Pilots, CurrentEntry, 12, 5, 60);
      Settings.LastPilotId = Columns(EntryList[PickedEntry], 1, 3);
    }
    if (choice == kPollEsc) return NextStep::Leave;
    CurrentEntry = choice;
    next = RunAction(list);
  } while ((next == NextStep::BackToPicker || next == NextStep::BackToActions) && !LeaveMenus);
  return next;
}

}  // namespace

void RunPilotEditor() {
  ScanPilots();
  for (;;) {
    BoxRef list;
    if (!OpenEntryListBox(list, 12, 60, kListTitle, kHeader, "No pilots found")) return;
    const NextStep next = PickAndAct(list);
    CloseBox(list, !LeaveMenus);
    if (next != NextStep::RebuildList || LeaveMenus) return;
  }
}
