// The default briefing the mission editor writes, as the tests expect it. Written out line by
// line here, apart from the program's own template, so that a change to the template shows.
#pragma once

#include <string>
#include <vector>

namespace test {

// The 67 lines a default briefing for the mission must hold.
std::vector<std::string> ExpectedBriefing(const std::string& missionName);

}  // namespace test
