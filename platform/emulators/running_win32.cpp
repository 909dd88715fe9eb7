#include "platform/emulators/running.h"

#include "platform/files/windows_sdk.h"

#include <tlhelp32.h>

namespace emulators {

// Windows names each process's program, but its words and folder only in the process's own
// memory, through calls it does not document; so the emulators are found without them, and what
// one holds is told by its own configurations alone.
std::optional<std::vector<RunningEmulator>> RunningEmulators() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return std::nullopt;
  std::vector<RunningEmulator> found;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
    // The emulators' names are ASCII; a name with any other character is none of them.
    std::string name;
    for (const wchar_t* c = entry.szExeFile; *c != L'\0'; ++c) name += *c < 0x80 ? static_cast<char>(*c) : '?';
    if (const std::optional<Emulator> emulator = EmulatorOfProgram(name, true)) {
      found.push_back({*emulator, std::nullopt, {}});
    }
  }
  CloseHandle(snapshot);
  return found;
}

}  // namespace emulators
