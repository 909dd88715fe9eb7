#include "bench/pty_program.h"

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>

extern char** environ;

namespace bench {

namespace {

constexpr auto kLongestWait = std::chrono::seconds(10);

std::string NameOf(std::string_view entry) { return std::string(entry.substr(0, entry.find('='))); }

// This process's environment with the entries of env in place of those of the same name.
std::vector<std::string> Environment(const std::vector<std::string>& env) {
  std::vector<std::string> all;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string name = NameOf(*entry);
    bool replaced = false;
    for (const std::string& over : env) replaced = replaced || NameOf(over) == name;
    if (!replaced) all.emplace_back(*entry);
  }
  all.insert(all.end(), env.begin(), env.end());
  return all;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

PtyProgram::PtyProgram(const std::vector<std::string>& argv, const std::filesystem::path& dir,
                       const std::vector<std::string>& env) {
  std::vector<std::string> args = argv;
  std::vector<std::string> environment = Environment(env);
  const std::vector<char*> argp = Pointers(args);
  const std::vector<char*> envp = Pointers(environment);
  const std::string where = dir.string();
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  started_ = Clock::now();
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error("forkpty");
  if (pid_ == 0) {
    // The child: only calls that are safe between fork and exec.
    if (chdir(where.c_str()) == 0) execve(argp[0], argp.data(), envp.data());
    _exit(127);
  }
}

PtyProgram::~PtyProgram() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  if (master_ >= 0) close(master_);
}

Clock::time_point PtyProgram::Send(std::string_view bytes) const {
  const Clock::time_point now = Clock::now();
  while (!bytes.empty()) {
    const ssize_t written = write(master_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) throw std::runtime_error("write to the pseudo-terminal");
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return now;
}

Response PtyProgram::Await(std::string_view marker, std::chrono::milliseconds quiet) const {
  Response response;
  const Clock::time_point giveUp = Clock::now() + kLongestWait;
  bool seen = false;
  for (;;) {
    const Clock::time_point now = Clock::now();
    if (!seen && now > giveUp) {
      throw std::runtime_error("the program did not show \"" + std::string(marker) + "\" in time");
    }
    const auto wait = seen ? std::chrono::duration_cast<std::chrono::milliseconds>(response.last + quiet - now)
                           : std::chrono::milliseconds(100);
    if (seen && wait.count() <= 0) return response;
    pollfd output{master_, POLLIN, 0};
    const int ready = poll(&output, 1, static_cast<int>(wait.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) continue;
    std::array<char, 65536> buffer{};
    const ssize_t count = read(master_, buffer.data(), buffer.size());
    if (count < 0 && errno == EINTR) continue;
    // The program has ended and closed its side.
    if (count <= 0) {
      if (seen || marker.empty()) return response;
      throw std::runtime_error("the program ended before it showed \"" + std::string(marker) + "\"");
    }
    response.bytes.append(buffer.data(), static_cast<std::size_t>(count));
    response.last = Clock::now();
    seen = seen || response.bytes.find(marker) != std::string::npos;
  }
}

void PtyProgram::Stop() {
  if (pid_ <= 0) return;
  // forkpty made the program the leader of a session and a process group of its own.
  kill(-pid_, SIGTERM);
  // The terminal reads as ended once no process holds it open any more.
  const Clock::time_point giveUp = Clock::now() + kLongestWait;
  for (std::array<char, 4096> buffer{}; Clock::now() < giveUp;) {
    pollfd output{master_, POLLIN, 0};
    if (poll(&output, 1, 100) < 0 && errno != EINTR) break;
    if ((output.revents & (POLLIN | POLLHUP)) == 0) continue;
    const ssize_t count = read(master_, buffer.data(), buffer.size());
    if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN)) break;
  }
  while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
}

}  // namespace bench
