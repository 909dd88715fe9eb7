#include "app/main_menu.h"

#include <array>

#include "app/info_screens.h"
#include "app/version_probe.h"
#include "missions/mission_editor.h"
#include "pilots/pilot_editor.h"
#include "platform/dos/frame_pacing.h"
#include "platform/dos/mouse.h"
#include "platform/dos/runtime.h"
#include "session/hand_off.h"
#include "session/run_state.h"
#include "session/settings.h"
#include "ui/box.h"
#include "ui/keys.h"
#include "ui/run_state.h"
#include "ui/text.h"
#include "ui/vocabulary.h"

namespace app {

namespace {

enum MenuLine : std::uint8_t {
  kPilotCheats = 1,
  kCustomMissions = 2,
  kPlay = 4,
  kReadme = 6,
  kAbout = 7,
};

constexpr int kItemWidth = 26;

void AddMenuLines(ui::BoxRef& menu) {
  ui::AddBoxLine(menu, ui::SubmenuLine(" Pilot cheats", kItemWidth), ui::kLineSelectable);
  ui::AddBoxLine(menu, ui::SubmenuLine(" Modify custom missions", kItemWidth), ui::kLineSelectable);
  ui::AddBoxLine(menu, ui::RepeatChar(kItemWidth + 1, ui::kHorizontalLine), ui::kLineAltText);
  ui::AddBoxLine(menu, " Play KYR", ui::kLineSelectable);
  ui::AddBoxLine(menu, ui::RepeatChar(kItemWidth + 1, ui::kHorizontalLine), ui::kLineAltText);
  ui::AddBoxLine(menu, " View README", ui::kLineSelectable);
  ui::AddBoxLine(menu, " About", ui::kLineSelectable);
}

void RunChoice(std::uint8_t choice) {
  switch (choice) {
    case kPilotCheats: pilots::RunPilotEditor(); break;
    case kCustomMissions: missions::RunMissionEditor(); break;
    case kPlay: session::PlayHandOff(); break;
    case kReadme: session::ReadmeHandOff(); break;
    case kAbout: ShowAboutBox(); break;
    default: break;
  }
}

}  // namespace

void MainMenu() {
  ui::LeaveMenus = false;
  session::RunBatchOnExit = false;
  const bool versionChecked = ui::HasOption("/I") || ui::HasOption("-I") || GameVersionMatches();
  // The title screen has been up until now, and it takes no click.
  dos::DropMousePresses();
  if (!versionChecked && !ConfirmVersionWarning()) return;
  ui::BoxRef menu;
  ui::OpenBox(menu, 4, 2, 0, std::string(" ") + ui::kSquare + "  Main Menu", ui::BoxLook::MainMenu);
  AddMenuLines(menu);
  ui::NextBoxLine = session::Settings.MainMenuLine <= ui::kMaxBoxLines ? session::Settings.MainMenuLine : 0;
  std::uint8_t choice = ui::kPollNothing;
  do {
    dos::IdleHook();
    if (session::Settings.ResumeMenu) {
      // A resume takes the stored line as the choice without waiting; a key already waiting is
      // still taken by the poll and may move the highlight.
      ui::PollBox(menu);
      choice = session::Settings.MainMenuLine;
      session::Settings.ResumeMenu = false;
    } else {
      choice = ui::PollBox(menu);
    }
    session::Settings.MainMenuLine = ui::LastMenuLine;
    RunChoice(choice);
  } while (choice != ui::kPollEsc && !ui::LeaveMenus);
  ui::CloseBox(menu, !ui::LeaveMenus);
}

}  // namespace app
