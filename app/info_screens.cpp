#include "app/info_screens.h"

#include <array>

#include "platform/dos/console.h"
#include "ui/box.h"
#include "ui/dialogs.h"
#include "ui/text.h"
#include "ui/vocabulary.h"

namespace {

constexpr const char* kEmail = "vazizir@example.org";

constexpr int kAboutWidth = 45;

struct AboutLine {
  const char* text;  // nullptr: a rule of the box's width
  std::uint8_t kind;
};

constexpr std::array<AboutLine, 14> kAboutLines{{
    {nullptr, kLineAltText},
    {kProgramTitle, kLineText},
    {nullptr, kLineAltText},
    {"", kLineText},
    {"Copyright 1996, the author", kLineText},
    {"Faults and comments to: vazizir@example.org", kLineText},
    {"", kLineText},
    {"", kLineText},
    {"", kLineText},
    {"", kLineText},
    {"", kLineText},
    {"Stratospheric Strike Wings is", kLineText},
    {"a trademark of its respective owner.", kLineText},
    {"", kLineText},
}};

constexpr std::uint8_t kYellow = 14;
constexpr std::uint8_t kGrey = 7;
constexpr std::uint8_t kWhite = 15;

void Line(std::uint8_t attr, const char* text) {
  dos::ConsoleAttr = attr;
  dos::WriteLn(text);
}

// Written without a line end: a text of exactly 80 characters has already moved the cursor on.
void Text(std::uint8_t attr, const char* text) {
  dos::ConsoleAttr = attr;
  dos::Write(text);
}

}  // namespace

void ShowAboutBox() {
  OpenBox(DialogRef, 18, 3, kAboutWidth, "", BoxLook::About);
  for (const AboutLine& line : kAboutLines) {
    AddBoxLine(DialogRef, line.text != nullptr ? line.text : RepeatChar(kAboutWidth, kHorizontalLine), line.kind);
  }
  WaitForChoice(DialogRef);
  CloseBox(DialogRef, !LeaveMenus);
}

void ShowFarewellScreen() {
  dos::ConsoleAttr = kYellow;
  dos::WriteLn(std::string(kProgramTitle) + RepeatChar(28, ' ') + "6/May/96");
  Line(kGrey, "");
  Line(kGrey, "Send your comments, bugs, compliments or suggestions concerning this utility to:");
  Line(kWhite, "   The Author");
  Text(kGrey, "   email: ");
  Line(kWhite, kEmail);
  Line(kGrey, "");
  Line(kGrey, "Special thanks go out to the following people:");
  Line(kGrey, "");
  Line(kWhite, "   Everyone who tested this");
  Line(kWhite, "   All the beta team");
  Line(kWhite, "   The community");
  Line(kGrey, "");
  Text(kGrey, "The newest version of this utility might be available on the following WWW page,");
  Text(kGrey, "where you will also find lots of other information on the game itself, and also ");
  Line(kGrey, "on two related flight games from the same makers. Check it out!");
  Line(kGrey, "");
  Line(kWhite, "   http://www.example.org/~author/vazizir.html");
  Line(kGrey, "");
  Line(kGrey, "");
}
