#include "tests/pilots/pilot_fixture.h"

namespace test {

std::string PilotBytes(const Pilot& pilot) {
  std::string bytes(std::max<std::size_t>(pilot.size, 8122), '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(1 + (i * 7 + 3) % 251);
  const std::string name = pilot.name.substr(0, 29);
  bytes.replace(1, name.size(), name);
  if (name.size() < 29) bytes[1 + name.size()] = '\0';
  bytes.replace(3468, 3, pilot.campaign.substr(0, 3));
  bytes[3500] = static_cast<char>(pilot.status);
  bytes[3503] = static_cast<char>(pilot.mission);
  bytes[8072] = static_cast<char>(pilot.failures);
  bytes.resize(pilot.size);
  return bytes;
}

std::string PilotFileName(const Pilot& pilot) { return "PLT" + pilot.id + ".P"; }

void WritePilot(const TempDir& dir, const Pilot& pilot) { dir.Write(PilotFileName(pilot), PilotBytes(pilot)); }

}  // namespace test
