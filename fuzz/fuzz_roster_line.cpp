// The roster line of any three pilot blocks: always 49 characters, column for column what the
// pilot file's fields give.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "pilots/pilot_file.h"

namespace {

pilots::PilotBlock BlockAt(const std::uint8_t* data, std::size_t size, std::size_t from) {
  pilots::PilotBlock block{};
  for (std::size_t i = 0; i < block.size() && from + i < size; ++i) block[i] = data[from + i];
  return block;
}

std::string ModelStatus(std::uint8_t status) {
  switch (status) {
    case 0:
    case 1: return "-     ";
    case 2: return "MIA   ";
    case 3: return "KIA   ";
    case 4: return "busted";
    default: return "?     ";
  }
}

std::string ModelLine(const std::string& id, const pilots::PilotBlock& name, const pilots::PilotBlock& campaign,
                      const pilots::PilotBlock& failure) {
  std::string head = id + "  ";
  for (std::size_t i = 1; i <= 29 && name[i] != 0; ++i) head += static_cast<char>(name[i]);
  const std::uint8_t status = campaign[32];
  std::string mission = "-     ";
  if (status != 0) {
    const int number = (campaign[35] + 1) % 100;
    mission = std::string(campaign.begin(), campaign.begin() + 3) + " " + static_cast<char>('0' + number / 10) +
              static_cast<char>('0' + number % 10);
  }
  const char failures = failure[0] == 0 ? '-' : static_cast<char>(static_cast<std::uint8_t>('0' + failure[0]));
  return fuzz::ModelFit(head, 29) + "  " + mission + "   " + ModelStatus(status) + "  " + failures;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string id(3, '0');
  for (std::size_t i = 0; i < 3 && i < size; ++i) id[i] = static_cast<char>(data[i]);
  const pilots::PilotBlock name = BlockAt(data, size, 3);
  const pilots::PilotBlock campaign = BlockAt(data, size, 3 + pilots::kPilotBlockSize);
  const pilots::PilotBlock failure = BlockAt(data, size, 3 + 2 * pilots::kPilotBlockSize);
  const std::string line = pilots::RosterLine(id, name, campaign, failure);
  fuzz::Check(line.size() == 49, "a roster line not 49 characters long", line);
  fuzz::Check(line.substr(0, 3) == id, "the roster line does not start with the identifier", line);
  fuzz::Check(line.substr(pilots::kRosterStatusColumn - 1, 6) == pilots::StatusText(campaign[32]),
              "the status column is not the status", line);
  const std::string expected = ModelLine(id, name, campaign, failure);
  fuzz::Check(line == expected, "the roster line differs from the model", line + " expected " + expected);
  return 0;
}
