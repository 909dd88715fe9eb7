#include "missions/default_briefing.h"

#include "catalogue/run_state.h"
#include "missions/mission_files.h"
#include "missions/mission_lines.h"
#include "platform/dos/checked_file.h"
#include "platform/files/dir_listing.h"
#include "platform/files/dos_files.h"
#include "session/file_helpers.h"
#include "session/run_state.h"
#include "session/settings.h"
#include "ui/dialogs.h"

namespace missions {

namespace {

// Line 2 is the mission's name and this; every other line is written as it stands.
constexpr std::string_view kNameLine = " - {mission name}";

constexpr std::array<std::string_view, 67> kTemplate{
    ".section 1", "", ".section 2", ".center", ".underline", ".header", "{mission title}", "..underline", "",
    ".left", ".body", "{place}", "DATE :  {date}", "LOCAL TIME :  {time}", "WEATHER :  {weather}", "",
    ".underline", ".header", "SITUATION", "..underline", ".body", "", "{situation description}", "",
    ".underline", ".header", "MISSION OBJECTIVE", "..underline", ".body", "", "{mission objectives}", "",
    ".underline", ".header", "ORDER OF BATTLE", "..underline", ".body", "Force Size :  {force size}",
    "Recommended aircraft :  {aircraft}", "Recommended weapons :  {weapons}", "", ".underline", ".header",
    "THREAT DATA", "..underline", ".body", "GROUND THREATS :  {ground threats}", "AIR OPPOSITION :  {air threats}",
    "", ".section 3", ".center", ".header", "MISSION SUCCESS", ".left", ".body", "", "{compliments}", "",
    ".section 4", ".center", ".header", "MISSION FAILURE", ".left", ".body", "", "{advise}", "",
};

// The mission file copied to the temporary file with one "brief" line behind each "TEXTFORMAT"
// line and no other "brief" line, every other line whole and the rest after a character 26 as
// it stood; a failed read ends the copy as the end of the file would.
void MarkMission(dos::FirstFailure& steps, const std::string& missionName, Rewrite& rewrite) {
  dos::CheckedFile temp(steps);
  dos::CheckedFile mission(steps);
  temp.Create(rewrite.tempName);
  mission.OpenToRead(missionName);
  NoteOpened(rewrite, temp, mission);
  std::string line;
  while (!mission.AtEnd()) {
    mission.ReadWholeLine(line);
    if (HasKeyword(SeenPart(line), "TEXTFORMAT")) {
      temp.WriteLine(line);
      temp.WriteLine("brief");
    } else if (!IsBareKeyword(SeenPart(line), "BRIEF")) {
      temp.WriteLine(line);
    }
  }
  CopyRest(mission, temp);
  mission.Close();
  temp.Close();
  NoteWritten(rewrite, temp);
}

// Written whole and then put in place: a briefing file that was there is either kept or replaced,
// never left half written.
dos::DosError WriteBriefing(const std::string& briefingName, const std::string& tempName, const std::string& missionName) {
  std::string text;
  for (const std::string& line : BriefingTemplate(missionName)) text += line + "\r\n";
  return dos::WriteWholeFile(briefingName, tempName, text, dos::Whose::Game);
}

}  // namespace

std::array<std::string, 67> BriefingTemplate(const std::string& missionName) {
  std::array<std::string, 67> lines;
  for (std::size_t i = 0; i < kTemplate.size(); ++i) lines[i] = kTemplate[i];
  lines[1] = missionName + std::string(kNameLine);
  return lines;
}

ListResult CreateDefaultBriefing(ui::BoxRef& list) {
  std::string& entry = catalogue::EntryList[catalogue::CurrentEntry];
  const std::string name = MissionName(entry);
  const std::string fileName = MissionFileName(entry);
  const std::string missionName = session::GameDir + fileName;
  const std::string tempName = session::GameDir + kTempMissionName;
  ui::HideBox(list);
  // One reading of the game directory answers every lookup of the change, while another program
  // may change the directory meanwhile.
  const dos::ListingScope operation;
  // The briefing file may be there without a description, notes perhaps, which the template
  // would write over.
  if (!BackedUpGameFile(fileName, "marked for its default briefing")) return ListResult::RefreshList;
  if (!BackedUpGameFile(fileName + "T", "default briefing written")) {
    DropBackup(fileName);
    return ListResult::RefreshList;
  }
  dos::FirstFailure marking;
  Rewrite rewrite{.tempName = tempName, .written = {}, .read = {}};
  MarkMission(marking, missionName, rewrite);
  if (marking.Failed()) {
    // A write that failed leaves no stamp to tell the file by: it is the one made a moment ago.
    static_cast<void>(dos::EraseOwnFile(rewrite.tempName));
    DropBackup(fileName);
    DropBackup(fileName + "T");
    ShowProcessingError(fileName, marking.Error());
    return ListResult::RefreshList;
  }
  // The marked copy replaces the mission file in one step, and only a replaced mission file gets
  // its briefing: a read-only mission file is reported, not left half done.
  if (!PutInPlace(rewrite, fileName)) {
    DropBackup(fileName + "T");
    return ListResult::RefreshList;
  }
  if (const dos::DosError error = WriteBriefing(missionName + "T", tempName, name); error != dos::kOk) {
    DropBackup(fileName + "T");
    ShowProcessingError(fileName + "T", error);
    return ListResult::RefreshList;
  }
  ui::MessageBox("Mission briefing created");
  entry = (entry.substr(0, kEntryWithoutBriefing) + name + std::string(kNameLine)).substr(0, 80);
  return ListResult::RefreshList;
}

}  // namespace missions
