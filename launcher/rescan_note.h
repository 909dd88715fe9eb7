// The line that tells a player to make a running emulator read the game's directory again: an
// emulator lists a mounted directory's files once and keeps that list, so that a pilot or a
// mission changed behind it is not what the game finds there until RESCAN (or a new start).
#pragma once

#include <string>
#include <vector>

namespace launcher {

class RescanNote {
 public:
  // Taken when the companion begins its runs: the backup runs already in the game's directory
  // (developer: the developer directory), so that one made after is known for a change.
  explicit RescanNote(bool developer);

  // After the program's end, when a run of this session changed a file and an emulator that the
  // host lets us see holds hostGameDir, one line that names the emulator and the drive.
  void SayWhenHeld(const std::string& hostGameDir) const;

 private:
  std::string folder_;  // the backup folder on the host; "" when there is no game directory
  std::vector<std::string> runsBefore_;
};

}  // namespace launcher
