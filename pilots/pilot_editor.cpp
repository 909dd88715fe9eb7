#include "pilots/pilot_editor.h"

#include <algorithm>

#include "catalogue/entry_list.h"
#include "catalogue/picker.h"
#include "catalogue/run_state.h"
#include "catalogue/tables.h"
#include "pilots/patch_file.h"
#include "pilots/pilot_file.h"
#include "pilots/pilot_scan.h"
#include "platform/backups/backups.h"
#include "platform/files/dir_listing.h"
#include "session/file_helpers.h"
#include "session/run_state.h"
#include "session/settings.h"
#include "ui/box.h"
#include "ui/dialogs.h"
#include "ui/run_state.h"
#include "ui/text.h"

namespace pilots {

namespace {

enum class NextStep { BackToActions, BackToPicker, RebuildList, Leave };

enum Action : std::uint8_t { kChooseMission = 1, kRevive = 2, kResetFailures = 3, kDelete = 4 };

constexpr const char* kListTitle = "Select a pilot";
constexpr const char* kMissionTitle = "Select any mission";
constexpr const char* kHeader = " nr   name                      mission  status  failed";

std::string& Current() { return catalogue::EntryList[catalogue::CurrentEntry]; }

// Columns 4 to 28, the two spaces before the name included: at most its first 23 characters.
std::string DisplayName() { return ui::TrimSpaces(ui::Columns(Current(), 4, 28)); }

// The lines the pilot's state allows are selectable, the others greyed.
std::uint8_t ChooseAction() {
  const std::string& line = Current();
  const std::string name = DisplayName();
  const bool hasMission = ui::Column(line, kRosterMissionColumn) != '-';
  const bool alive = ui::Column(line, kRosterStatusColumn) == '-';
  const bool hasFailures = ui::Column(line, kRosterFailuresColumn) != '-';
  const int width = std::max(static_cast<int>(name.size()), 15) + 12;
  ui::BoxRef actions;
  ui::OpenBox(actions, 32, 12, 0, " Cheat pilot " + name, ui::BoxLook::ActionMenu);
  ui::AddBoxLine(actions, ui::SubmenuLine(" Select any mission", width), ui::SelectableIf(hasMission && alive));
  ui::AddBoxLine(actions, " Undead pilot", ui::SelectableIf(!alive));
  ui::AddBoxLine(actions, " Reset mission failures  ", ui::SelectableIf(hasFailures && alive));
  ui::AddBoxLine(actions, " Delete pilot ...", ui::kLineSelectable);
  const std::uint8_t choice = ui::WaitForChoice(actions);
  ui::CloseBox(actions, !ui::LeaveMenus);
  return choice;
}

NextStep ChooseMission(ui::BoxRef& list) {
  ui::BoxRef missions;
  catalogue::OpenPickBox(missions, 30, 3, 28, kMissionTitle, "", catalogue::kPickerPage);
  const std::string line = Current();
  const int mission = ui::TextToInt(ui::Columns(line, kRosterMissionNumberColumn, kRosterMissionNumberColumn + 1));
  const catalogue::ListKind campaign = catalogue::CampaignListKind(ui::Column(line, kRosterMissionColumn));
  const std::uint8_t choice = catalogue::PickList(campaign, mission, *missions, 30, 3, 28);
  ui::CloseBox(missions, !ui::LeaveMenus);
  if (choice == ui::kPollEsc) return NextStep::BackToActions;
  ui::HideBox(list);
  if (PatchFile(PilotFileName(line), kMissionIndexAt, 1, std::string(1, static_cast<char>(choice - 1)),
                "pilot file modified", "cheat: mission set to " + std::to_string(choice))) {
    Current().replace(kRosterMissionNumberColumn - 1, 2, ui::TwoDigits(choice));
  }
  return NextStep::RebuildList;
}

NextStep Revive(ui::BoxRef& list) {
  ui::HideBox(list);
  if (PatchFile(PilotFileName(Current()), kPilotStatusAt, 1, std::string(1, '\x01'), "Your pilot is back alive",
                "cheat: back alive")) {
    Current().replace(kRosterStatusColumn - 1, 6, StatusText(kAlive));
  }
  return NextStep::RebuildList;
}

NextStep ResetFailures(ui::BoxRef& list) {
  ui::HideBox(list);
  if (PatchFile(PilotFileName(Current()), kFailureCountAt, 1, std::string(1, '\0'), "Your failures have been reset",
                "cheat: failures reset")) {
    Current()[kRosterFailuresColumn - 1] = '-';
  }
  return NextStep::RebuildList;
}

NextStep DeletePilot(ui::BoxRef& list) {
  const std::string name = DisplayName();
  if (!ui::ConfirmBox(name, "Delete this pilot ?")) return NextStep::BackToPicker;
  const std::string fileName = PilotFileName(Current());
  ui::HideBox(list);
  // The backup, the erase and the check that the file went take its name from one reading of
  // the game directory, which records the erase.
  const dos::ListingScope operation;
  if (!BackedUpPilotFile(fileName, "deleted")) return NextStep::RebuildList;
  session::DeleteFileIfExists(fileName);
  // A file that could not be erased (read-only, say) stays in the list and is reported, rather
  // than vanishing from the list while it is still on the disk.
  if (session::FileIsListed(fileName)) {
    backups::Drop(fileName);
    ShowDiskError(fileName);
    return NextStep::RebuildList;
  }
  ui::MessageBox("Pilot \"" + name + "\" deleted");
  catalogue::RemoveEntry(catalogue::CurrentEntry);
  return NextStep::RebuildList;
}

NextStep RunAction(ui::BoxRef& list) {
  switch (ChooseAction()) {
    case kChooseMission: return ChooseMission(list);
    case kRevive: return Revive(list);
    case kResetFailures: return ResetFailures(list);
    case kDelete: return DeletePilot(list);
    default: return NextStep::BackToPicker;
  }
}

// Picks pilots and runs actions until the list must be rebuilt or the user leaves.
NextStep PickAndAct(ui::BoxRef& list) {
  NextStep next = NextStep::BackToPicker;
  do {
    std::uint8_t choice = catalogue::CurrentEntry;
    if (next != NextStep::BackToActions) {
      choice = catalogue::PickList(catalogue::ListKind::Pilots, catalogue::CurrentEntry, *list, 12, 5, 60);
      session::Settings.LastPilotId = ui::Columns(catalogue::EntryList[catalogue::PickedEntry], 1, 3);
    }
    if (choice == ui::kPollEsc) return NextStep::Leave;
    catalogue::CurrentEntry = choice;
    next = RunAction(list);
  } while ((next == NextStep::BackToPicker || next == NextStep::BackToActions) && !ui::LeaveMenus);
  return next;
}

}  // namespace

void RunPilotEditor() {
  ScanPilots();
  for (;;) {
    ui::BoxRef list;
    if (!catalogue::OpenEntryListBox(list, 12, 60, kListTitle, kHeader, "No pilots found")) return;
    const NextStep next = PickAndAct(list);
    ui::CloseBox(list, !ui::LeaveMenus);
    if (next != NextStep::RebuildList || ui::LeaveMenus) return;
  }
}

}  // namespace pilots
