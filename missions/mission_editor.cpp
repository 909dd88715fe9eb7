#include "missions/mission_editor.h"

#include "catalogue/picker.h"
#include "catalogue/run_state.h"
#include "missions/aircraft_change.h"
#include "missions/default_briefing.h"
#include "missions/mission_delete.h"
#include "missions/mission_entry.h"
#include "missions/mission_scan.h"
#include "session/hand_off.h"
#include "session/run_state.h"
#include "session/settings.h"
#include "ui/box.h"
#include "ui/run_state.h"
#include "ui/text.h"

namespace missions {

namespace {

enum ModifyLine : std::uint8_t {
  kSelectAircraft = 1,
  kCreateBriefing = 2,
  kEditBriefing = 3,
  kEditMission = 4,
  kDeleteMission = 5,
};

constexpr const char* kListTitle = "Select a custom mission";
constexpr const char* kHeader = " filename  aircraft  description";

// The line chosen in the "Modify custom mission" box; lines the mission's state does not allow
// are greyed.
std::uint8_t ChooseModifyAction() {
  const std::string& entry = catalogue::EntryList[catalogue::CurrentEntry];
  const bool briefing = HasBriefing(entry);
  ui::BoxRef box;
  ui::OpenBox(box, 32, 5, 0, " Modify custom mission", ui::BoxLook::ActionMenu);
  box->Help = ui::HelpTopic::MissionActions;
  ui::AddBoxLine(box, ui::SubmenuLine(" Select any aircraft", 30), ui::SelectableIf(HasPlayerAircraft(entry)));
  ui::AddBoxLine(box, " Create default briefing", ui::SelectableIf(!briefing));
  ui::AddBoxLine(box, " Edit mission briefing", ui::SelectableIf(briefing));
  ui::AddBoxLine(box, " Edit mission", ui::kLineSelectable);
  ui::AddBoxLine(box, briefing ? " Delete mission/briefing ..." : " Delete mission ...", ui::kLineSelectable);
  const std::uint8_t choice = ui::WaitForChoice(box);
  ui::CloseBox(box, true);
  return choice;
}

// The editor runs through the hand-off: the list goes off the screen, the flags unwind every
// box, and the next start comes back into this list on the same mission.
ListResult EditFile(ui::BoxRef& list, const std::string& fileName) {
  ui::HideBox(list);
  session::EditorHandOff(fileName);
  return ListResult::BackToList;
}

ListResult ModifyMission(ui::BoxRef& list) {
  const std::string fileName = MissionFileName(catalogue::EntryList[catalogue::CurrentEntry]);
  switch (ChooseModifyAction()) {
    case kSelectAircraft: return ChangePlayerAircraft(list);
    case kCreateBriefing: return CreateDefaultBriefing(list);
    case kEditBriefing: return EditFile(list, fileName + "T");
    case kEditMission: return EditFile(list, fileName);
    case kDeleteMission: return DeleteMission(list);
    default: return ListResult::BackToList;
  }
}

}  // namespace

void RunMissionEditor() {
  ScanMissions();
  for (;;) {
    ui::BoxRef list;
    if (!catalogue::OpenEntryListBox(list, 6, 70, kListTitle, kHeader, "No missions found")) return;
    ListResult result = ListResult::BackToList;
    do {
      const std::uint8_t choice =
          catalogue::PickList(catalogue::ListKind::Missions, catalogue::CurrentEntry, *list, 6, 5, 70);
      session::Settings.LastMission = ui::Columns(catalogue::EntryList[catalogue::PickedEntry], 1, kMissionNameWidth);
      if (choice == ui::kPollEsc) {
        ui::CloseBox(list, true);
        return;
      }
      catalogue::CurrentEntry = choice;
      result = ModifyMission(list);
      if (ui::LeaveMenus) {
        ui::CloseBox(list, true);
        return;
      }
    } while (result == ListResult::BackToList);
    ui::CloseBox(list, true);
  }
}

}  // namespace missions
