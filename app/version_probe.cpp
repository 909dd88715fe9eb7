#include "app/version_probe.h"

#include <array>
#include <cstring>

#include "platform/dos/checked_file.h"
#include "platform/dos/runtime.h"
#include "session/run_state.h"
#include "session/settings.h"
#include "ui/box.h"
#include "ui/keys.h"
#include "ui/run_state.h"
#include "ui/text.h"

namespace app {

namespace {

constexpr std::int64_t kProbeOffset = 879696;
constexpr std::string_view kExpected = "STRATOSPHERIC STRIKE WINGS, v1.0";
constexpr int kWarningWidth = 68;

struct WarningLine {
  const char* text;
  std::uint8_t kind;
};

constexpr std::array<WarningLine, 9> kWarningLines{{
    {"This utility is made for Stratospheric Strike Wings, v1.0xx", ui::kLineAltText},
    {"", ui::kLineSelectable},
    {"Warning: if you run another version of KYR, this utility", ui::kLineAltText},
    {"might not work and might mess up your pilot or mission files,", ui::kLineAltText},
    {"so make sure you have backed up those files!", ui::kLineSelectable},
    {"", ui::kLineSelectable},
    {"You can bypass this message by starting this program with VAZIZIR -I", ui::kLineAltText},
    {"", ui::kLineSelectable},
    {"Press Enter to continue or Esc to quit ...", ui::kLineAltText},
}};

}  // namespace

bool GameVersionMatches() {
  std::array<char, kExpected.size()> window{};
  dos::FirstFailure steps;
  {
    dos::CheckedFile file(steps);
    // Read only, so that the game's read-only executable, as a copy from a CD gives it, is read.
    file.OpenToRead(session::GameDir + "QX.EXE");
    file.Seek(kProbeOffset);
    file.ReadBlock(window.data(), window.size());
    file.Close();
  }
  if (steps.Failed()) return false;
  dos::Delay(100);
  return std::string_view(window.data(), window.size()) == kExpected;
}

bool ConfirmVersionWarning() {
  ui::BoxRef warning;
  ui::OpenBox(warning, 0, 5, kWarningWidth, "", ui::BoxLook::Warning);
  warning->Help = ui::HelpTopic::VersionWarning;
  for (const WarningLine& line : kWarningLines) {
    ui::AddBoxLine(warning, ui::CenterText(line.text, kWarningWidth, ' '), line.kind);
  }
  ui::WaitForChoice(warning);
  ui::CloseBox(warning, true);
  return ui::LastKey != ui::kKeyEsc;
}

}  // namespace app
