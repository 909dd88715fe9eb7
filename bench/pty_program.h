// A program in a pseudo-terminal of the benchmark's own, 80 x 25: keys go in as a terminal sends
// them, and the bytes the program writes are read as they come, each read with the time it came.
// Nothing stands between the program and the clock, so the times are the program's own.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// A UTF-8 terminal that positions the cursor, whatever the benchmark itself was started in.
inline const std::vector<std::string> kUtf8Terminal{"TERM=xterm-256color", "LC_ALL=C.UTF-8", "LANG=C.UTF-8"};

struct Response {
  std::string bytes;
  Clock::time_point last;  // when the last of them came
};

class PtyProgram {
 public:
  // Starts argv[0], a path, in dir with this process's environment and env ("NAME=value")
  // over it. Throws when there is no pseudo-terminal.
  PtyProgram(const std::vector<std::string>& argv, const std::filesystem::path& dir,
             const std::vector<std::string>& env);
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  pid_t pid() const { return pid_; }
  // Just before the fork.
  Clock::time_point started() const { return started_; }

  // The time just before the bytes went in.
  Clock::time_point Send(std::string_view bytes) const;

  // The output from now on, until the marker has come (an empty one: any byte) and after it
  // nothing for `quiet`, or until the output ends. Throws when the marker does not come in time.
  Response Await(std::string_view marker, std::chrono::milliseconds quiet) const;

  // Ends the program and every program it started in the terminal with SIGTERM, as a closed
  // window would, and waits until the last of them has let the terminal go, so that none is still
  // ending while the next measurement runs.
  void Stop();

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  Clock::time_point started_;
};

}  // namespace bench
