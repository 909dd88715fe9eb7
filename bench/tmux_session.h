// The real program in a real terminal: a window of 80 x 25 of a tmux server of its own.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

class TmuxSession {
 public:
  static bool Available();

  // Starts the program as the companion would, with -I, in dir; throws when tmux cannot.
  TmuxSession(std::string_view program, const std::filesystem::path& dir);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  int ProgramPid() const { return pid_; }
  // Keys by tmux's names: Enter, Escape, Down, End.
  void Press(const std::string& key) const;
  // Whether the window comes to show the text (or, with shown false, to no longer show it)
  // before the time is up.
  bool WaitFor(std::string_view text, bool shown = true,
               std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

 private:
  std::vector<std::string> Command(std::vector<std::string> arguments) const;
  std::string Screen() const;
  void Stop() const;

  std::filesystem::path socket_;
  int pid_ = 0;
};

}  // namespace bench
