#include "missions/mission_editor.h"

#include <algorithm>

#include "catalogue/entry_list.h"
#include "catalogue/picker.h"
#include "missions/aircraft_change.h"
#include "missions/default_briefing.h"
#include "missions/mission_delete.h"
#include "missions/mission_entry.h"
#include "missions/mission_scan.h"
#include "platform/runtime.h"
#include "shell/flags.h"
#include "shell/hand_off.h"
#include "shell/settings.h"
#include "ui/box.h"
#include "ui/dialogs.h"

namespace {

enum ModifyLine : std::uint8_t {
  kSelectAircraft = 1,
  kCreateBriefing = 2,
  kEditBriefing = 3,
  kEditMission = 4,
  kDeleteMission = 5,
};

constexpr int kListStyle = 2;
constexpr int kModifyStyle = 3;
constexpr const char* kListTitle = " \xF0  Select a custom mission";
constexpr const char* kHeader = " filename  aircraft  description";

std::uint8_t KindIf(bool selectable) { return selectable ? kLineSelectable : kLineAltText; }

void OpenMissionList(BoxRef& list) {
  OpenBox(list, 6, 4, 70, kListTitle, kListStyle);
  AddBoxLine(list, kHeader, kLineAltText);
  for (int row = 1; row <= std::min<int>(kPickerPage, EntryCount); ++row) AddBoxLine(list, "", kLineText);
  PollBox(list);
}

// The line chosen in the "Modify custom mission" box; lines the mission's state does not allow
// are greyed.
std::uint8_t ChooseModifyAction() {
  const std::string& entry = EntryList[CurrentEntry];
  const bool briefing = HasBriefing(entry);
  BoxRef box;
  OpenBox(box, 32, 5, 0, " Modify custom mission", kModifyStyle);
  AddBoxLine(box, " Select any aircraft          \x10", KindIf(HasPlayerAircraft(entry)));
  AddBoxLine(box, " Create default briefing", KindIf(!briefing));
  AddBoxLine(box, " Edit mission briefing", KindIf(briefing));
  AddBoxLine(box, " Edit mission", kLineSelectable);
  AddBoxLine(box, briefing ? " Delete mission/briefing ..." : " Delete mission ...", kLineSelectable);
  std::uint8_t choice = kPollNothing;
  do {
    dos::IdleHook();
    choice = PollBox(box);
  } while (choice == kPollNothing);
  CloseBox(box, true);
  return choice;
}

// The editor runs through the hand-off: the list goes off the screen, the flags unwind every
// box, and the next start comes back into this list on the same mission.
ListResult EditFile(BoxRef& list, const std::string& fileName) {
  HideBox(list);
  EditorHandOff(fileName);
  return ListResult::BackToList;
}

ListResult ModifyMission(BoxRef& list) {
  const std::string fileName = MissionFileName(EntryList[CurrentEntry]);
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
    if (EntryCount == 0) {
      MessageBox("No missions found");
      return;
    }
    BoxRef list;
    OpenMissionList(list);
    ListResult result = ListResult::BackToList;
    do {
      const std::uint8_t choice = PickList(kListMissions, CurrentEntry, 6, 5, 70);
      Settings.LastMission = EntryList[PickedEntry].substr(0, 8);
      if (choice == kPollEsc) {
        CloseBox(list, true);
        return;
      }
      CurrentEntry = choice;
      result = ModifyMission(list);
      if (LeaveMenus) {
        CloseBox(list, true);
        return;
      }
    } while (result == ListResult::BackToList);
    CloseBox(list, true);
  }
}
