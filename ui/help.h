// The help box that F1 opens over the current screen: the keys of that kind of screen, the
// mouse, and the settings that matter there. Any key or press of the mouse closes it, and the
// screen under it comes back as it was.
#pragma once

#include <cstdint>

namespace ui {

// What a box's help explains; a box takes its look's (see OpenBox), and a screen whose keys or
// settings say more names its own.
enum class HelpTopic : std::uint8_t {
  None,            // the wait box: nothing to choose there, so F1 is a key of no meaning
  MainMenu,
  Actions,         // what to do with the chosen pilot or mission
  MissionActions,  // the same, with the editor of the edit lines
  List,
  Message,         // messages, reports and the About box
  VersionWarning,
  Confirm,
};

// Shows the topic's box until a key or a press of the mouse, which it takes.
void ShowHelp(HelpTopic topic);

}  // namespace ui
