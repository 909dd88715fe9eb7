#include "app/program.h"

#include <string_view>

#include "app/info_screens.h"
#include "app/main_menu.h"
#include "app/title_screen.h"
#include "catalogue/entry_list.h"
#include "platform/backups/backups.h"
#include "platform/dos/console.h"
#include "platform/dos/runtime.h"
#include "platform/protocol/companion_protocol.h"
#include "session/hand_off.h"
#include "session/settings.h"
#include "ui/box.h"
#include "ui/dialogs.h"
#include "ui/screen_switches.h"

namespace {

constexpr std::string_view kStartTheCompanion =
    "To run this program, start vazizir in the game's directory (see vazizir --help).";

// The companion starts the program with a first parameter of the single character 255; anything
// else means the program was started by hand.
bool StartedByCompanion() { return dos::ParamCount() >= 1 && dos::ParamStr(1) == dos::companion::kLaunchMarker; }

}  // namespace

void InitializeProgram() {
  RunBatchOnExit = false;
  LeaveMenus = false;
  ResetPathsAndSettings();
  ResetBoxEngine();
  ResetEntryList();
  DialogRef.reset();
  backups::StartNewRun();
  VideoRegs = dos::Registers{};
}

void RunProgram() {
  if (!StartedByCompanion()) {
    dos::WriteLn();
    dos::WriteLn("Please start VAZIZIR.BAT to run this program.");
    dos::WriteLn();
    // The line above names the DOS companion; here it is the command vazizir.
    dos::Halt(0, kStartTheCompanion);
  }
  dos::ClaimConsole();
  SetPathMode();
  LoadSettings();
  ShowTitleScreen();
  dos::Delay(100);
  MainMenu();
  dos::Delay(200);
  RestoreScreen();
  SaveSettings();
  BlinkOn();
  if (RunBatchOnExit) dos::Halt(dos::companion::kHandOffExit);
  ShowFarewellScreen();
  dos::Halt(0);
}
