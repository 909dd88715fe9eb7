#include "bench/tmux_session.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "bench/child_process.h"

namespace bench {

namespace {

std::string ShellQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

int NextSocketNumber() {
  static int number = 0;
  return ++number;
}

}  // namespace

bool TmuxSession::Available() { return RunChild({"tmux", "-V"}, true).exitedWithZero; }

TmuxSession::TmuxSession(std::string_view program, const std::filesystem::path& dir)
    : socket_(std::filesystem::temp_directory_path() /
              ("vazizir-bench-tmux-" + std::to_string(getpid()) + "-" + std::to_string(NextSocketNumber()))) {
  // The launch marker, byte 255, made by the shell: tmux would not pass it through as it is.
  const std::string command = "LANG=C.UTF-8 exec " + ShellQuoted(program) + " \"$(printf '\\377')\" -I";
  const std::vector<std::string> start =
      Command({"-f", "/dev/null", "new-session", "-d", "-x", "80", "-y", "25", "-c", dir.string(), command});
  if (!RunChild(start, true).exitedWithZero) {
    Stop();
    throw std::runtime_error("tmux cannot start a session");
  }
  const ChildResult pane = RunChild(Command({"display-message", "-p", "#{pane_pid}"}), true);
  pid_ = pane.exitedWithZero ? std::atoi(pane.output.c_str()) : 0;
  if (pid_ <= 0) {
    Stop();
    throw std::runtime_error("tmux does not tell the program's process");
  }
}

TmuxSession::~TmuxSession() { Stop(); }

void TmuxSession::Press(const std::string& key) const { RunChild(Command({"send-keys", key}), true); }

bool TmuxSession::WaitFor(std::string_view text, bool shown, std::chrono::milliseconds timeout) const {
  const auto until = std::chrono::steady_clock::now() + timeout;
  do {
    if ((Screen().find(text) != std::string::npos) == shown) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < until);
  return false;
}

std::vector<std::string> TmuxSession::Command(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), {"tmux", "-S", socket_.string()});
  return arguments;
}

// The server leaves its socket behind when it is killed.
void TmuxSession::Stop() const {
  RunChild(Command({"kill-server"}), true);
  std::error_code ignored;
  std::filesystem::remove(socket_, ignored);
}

std::string TmuxSession::Screen() const { return RunChild(Command({"capture-pane", "-p"}), true).output; }

}  // namespace bench
