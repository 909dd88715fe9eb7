#include <gtest/gtest.h>

#include "session/settings.h"

namespace {

TEST(SettingsRecord, RoundTripsByteForByte) {
  const session::SettingsBytes bytes = {3, '0', '4', '2', 8, 'M', 'I', 'S', 'S', 'I', 'O', 'N', '1', 7, 1};
  const session::SettingsRecord record = session::DecodeSettings(bytes);
  EXPECT_EQ(record.LastPilotId, "042");
  EXPECT_EQ(record.LastMission, "MISSION1");
  EXPECT_EQ(record.MainMenuLine, 7);
  EXPECT_TRUE(record.ResumeMenu);
  EXPECT_EQ(session::EncodeSettings(record), bytes);
}

TEST(SettingsRecord, TextsAreCutToTheirFields) {
  session::SettingsRecord record;
  record.LastPilotId = "12345";
  record.LastMission = "ABCDEFGHIJ";
  const session::SettingsBytes bytes = EncodeSettings(record);
  EXPECT_EQ(bytes[0], 3);
  EXPECT_EQ(bytes[4], 8);
  EXPECT_EQ(session::DecodeSettings(bytes).LastMission, "ABCDEFGH");
}

}  // namespace
