// A mission's line in the entry list, "name (10)aircraft (10)description", and what the
// actions read from it.
#pragma once

#include <string>

#include "platform/files/dos_error.h"

namespace missions {

// The rewrites go through this file; its extension keeps it out of the mission list.
constexpr const char* kTempMissionName = "__0ZOZED.M~~";

// The name and the spaces behind it: what the settings keep of the entry last highlighted.
constexpr int kMissionNameWidth = 8;
constexpr std::size_t kEntryWithoutBriefing = 20;
constexpr int kEntryAircraftColumn = 11;

enum class ListResult { BackToList, RefreshList };

// The first 8 characters, trimmed; + ".M" is the mission file's name.
std::string MissionName(const std::string& entry);
std::string MissionFileName(const std::string& entry);
// The scan found a description, so the briefing file counts as there.
bool HasBriefing(const std::string& entry);
bool HasPlayerAircraft(const std::string& entry);

// " Error processing " + the file's name + two spaces, in the disk error box; a line below it
// when the error says that another program holds the file.
void ShowProcessingError(const std::string& fileName, dos::DosError error = dos::kOk);

}  // namespace missions
