#include "app/main_menu.h"

#include <array>

#include "app/info_screens.h"
#include "app/version_probe.h"
#include "missions/mission_editor.h"
#include "pilots/pilot_editor.h"
#include "platform/dos/frame_pacing.h"
#include "platform/dos/runtime.h"
#include "session/hand_off.h"
#include "session/settings.h"
#include "ui/box.h"
#include "ui/text.h"
#include "ui/vocabulary.h"

namespace {

enum MenuLine : std::uint8_t {
  kPilotCheats = 1,
  kCustomMissions = 2,
  kPlay = 4,
  kReadme = 6,
  kAbout = 7,
};

constexpr int kItemWidth = 26;

void AddMenuLines(BoxRef& menu) {
  AddBoxLine(menu, SubmenuLine(" Pilot cheats", kItemWidth), kLineSelectable);
  AddBoxLine(menu, SubmenuLine(" Modify custom missions", kItemWidth), kLineSelectable);
  AddBoxLine(menu, RepeatChar(kItemWidth + 1, kHorizontalLine), kLineAltText);
  AddBoxLine(menu, " Play KYR", kLineSelectable);
  AddBoxLine(menu, RepeatChar(kItemWidth + 1, kHorizontalLine), kLineAltText);
  AddBoxLine(menu, " View README", kLineSelectable);
  AddBoxLine(menu, " About", kLineSelectable);
}

void RunChoice(std::uint8_t choice) {
  switch (choice) {
    case kPilotCheats: RunPilotEditor(); break;
    case kCustomMissions: RunMissionEditor(); break;
    case kPlay: PlayHandOff(); break;
    case kReadme: ReadmeHandOff(); break;
    case kAbout: ShowAboutBox(); break;
    default: break;
  }
}

}  // namespace

void MainMenu() {
  LeaveMenus = false;
  RunBatchOnExit = false;
  if (!HasOption("/I") && !HasOption("-I") && !GameVersionMatches() && !ConfirmVersionWarning()) {
    return;
  }
  BoxRef menu;
  OpenBox(menu, 4, 2, 0, std::string(" ") + kSquare + "  Main Menu", BoxLook::MainMenu);
  AddMenuLines(menu);
  NextBoxLine = Settings.MainMenuLine <= kMaxBoxLines ? Settings.MainMenuLine : 0;
  std::uint8_t choice = kPollNothing;
  do {
    dos::IdleHook();
    if (Settings.ResumeMenu) {
      // A resume takes the stored line as the choice without waiting; a key already waiting is
      // still taken by the poll and may move the highlight.
      PollBox(menu);
      choice = Settings.MainMenuLine;
      Settings.ResumeMenu = false;
    } else {
      choice = PollBox(menu);
    }
    Settings.MainMenuLine = LastMenuLine;
    RunChoice(choice);
  } while (choice != kPollEsc && !LeaveMenus);
  CloseBox(menu, !LeaveMenus);
}
