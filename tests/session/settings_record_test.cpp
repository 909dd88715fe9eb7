#include <gtest/gtest.h>

#include "session/settings.h"

namespace session {
namespace {

TEST(SettingsRecord, RoundTripsByteForByte) {
  const SettingsBytes bytes = {3, '0', '4', '2', 8, 'M', 'I', 'S', 'S', 'I', 'O', 'N', '1', 7, 1};
  const SettingsRecord record = DecodeSettings(bytes);
  EXPECT_EQ(record.LastPilotId, "042");
  EXPECT_EQ(record.LastMission, "MISSION1");
  EXPECT_EQ(record.MainMenuLine, 7);
  EXPECT_TRUE(record.ResumeMenu);
  EXPECT_EQ(EncodeSettings(record), bytes);
}

TEST(SettingsRecord, TextsAreCutToTheirFields) {
  SettingsRecord record;
  record.LastPilotId = "12345";
  record.LastMission = "ABCDEFGHIJ";
  const SettingsBytes bytes = EncodeSettings(record);
  EXPECT_EQ(bytes[0], 3);
  EXPECT_EQ(bytes[4], 8);
  EXPECT_EQ(DecodeSettings(bytes).LastMission, "ABCDEFGH");
}

}  // namespace
}  // namespace session
