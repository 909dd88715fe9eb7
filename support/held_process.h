// A program left running while a test looks at the host's processes, and ended with the test.
#pragma once

#include <string>
#include <vector>

namespace support {

class HeldProcess {
 public:
  // Runs the file argv[0] (no PATH search), under that name, in dir, and returns once it has
  // written its first line to its standard output: then it runs as itself, past its exec. The
  // line tells nothing else. Standard input is a pipe that nothing writes to.
  HeldProcess(const std::vector<std::string>& argv, const std::string& dir);
  // Killed, and waited for.
  ~HeldProcess();
  HeldProcess(const HeldProcess&) = delete;
  HeldProcess& operator=(const HeldProcess&) = delete;

 private:
  void Stop();

  int pid_ = -1;
  int input_ = -1;
};

}  // namespace support
