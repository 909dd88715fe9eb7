#include "tests/pilots/pilot_fixture.h"

#include "tools/pilot_file_bytes.h"

namespace test {

std::string PilotBytes(const Pilot& pilot) {
  std::string bytes = pilots::PilotFileBytes(
      {pilot.id, pilot.name, pilot.campaign, pilot.status, pilot.mission, pilot.failures});
  bytes.resize(pilot.size, '\x5A');
  return bytes;
}

std::string PilotFileName(const Pilot& pilot) { return "PLT" + pilot.id + ".P"; }

void WritePilot(const TempDir& dir, const Pilot& pilot) { dir.Write(test::PilotFileName(pilot), PilotBytes(pilot)); }

}  // namespace test
