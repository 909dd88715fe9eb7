// Wine's own exports, which Windows lacks, found at run time: the test programs are the same
// executables on either.
#include "platform/files/windows_sdk.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "platform/files/code_page.h"
#include "platform/process/process.h"
#include "support/wine_unix.h"

namespace support {

namespace {

using UnixNameCall = char*(CDECL*)(const WCHAR*);
using DosNameCall = WCHAR*(CDECL*)(const char*);

// GetProcAddress gives every export one type; through a pointer to a function without
// arguments it becomes the one the export has, as GCC accepts without a warning.
template <typename Call>
Call WineExport(const wchar_t* module, const char* name) {
  const FARPROC found = GetProcAddress(GetModuleHandleW(module), name);
  if (found == nullptr) throw std::runtime_error(std::string("not under Wine: no ") + name);
  return reinterpret_cast<Call>(reinterpret_cast<void (*)()>(found));
}

std::wstring FromUtf8(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  wide.resize(static_cast<std::size_t>(
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), static_cast<int>(wide.size()))));
  return wide;
}

// Wine's answers are on its process heap.
template <typename Char>
std::basic_string<Char> Taken(Char* answer, const std::string& failure) {
  if (answer == nullptr) throw std::runtime_error(failure);
  std::basic_string<Char> text(answer);
  HeapFree(GetProcessHeap(), 0, answer);
  return text;
}

std::wstring DosName(const std::string& unixName) {
  return Taken(WineExport<DosNameCall>(L"kernel32.dll", "wine_get_dos_file_name")(unixName.c_str()),
               "no Windows name for " + unixName);
}

// The file that says a run has ended, its exit status in it: one of this process's own each time.
std::string EndNote() {
  static std::atomic<int> made{0};
  std::wstring temp(MAX_PATH + 1, L'\0');
  temp.resize(GetTempPathW(static_cast<DWORD>(temp.size()), temp.data()));
  std::string dir;
  static_cast<void>(dos::Cp437FromWide(temp, dir));
  return dir + "vazizir-sh-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++made);
}

}  // namespace

bool UnderWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

std::string WineUnixName(const std::string& path) {
  return Taken(WineExport<UnixNameCall>(L"kernel32.dll", "wine_get_unix_file_name")(dos::Cp437ToWide(path).c_str()),
               "no Linux name for " + path);
}

// Wine starts a Linux program with no handle to wait on, so the shell notes the command's exit
// status in a file of its own, which it names only once written, and the note is waited for:
// the wait ends when the command has, however busy the machine.
int RunUnderWineSh(const std::string& command, const std::vector<std::string>& args) {
  const std::string note = EndNote();
  std::vector<std::string> argv{"sh", "-c",
                                "note=$1; shift; " + command + "; echo $? >\"$note.part\" && mv -f -- \"$note.part\" \"$note\"",
                                "sh", WineUnixName(note)};
  argv.insert(argv.end(), args.begin(), args.end());
  std::wstring line = FromUtf8(dos::process::WindowsCommandLine(argv));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(DosName("/bin/sh").c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started)) {
    throw std::runtime_error("cannot start Linux's sh: error " + std::to_string(GetLastError()));
  }
  if (started.hProcess != nullptr) CloseHandle(started.hProcess);
  if (started.hThread != nullptr) CloseHandle(started.hThread);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  const std::wstring noteName = dos::Cp437ToWide(note);
  while (GetFileAttributesW(noteName.c_str()) == INVALID_FILE_ATTRIBUTES) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("sh -c " + command + " did not end");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  int status = -1;
  std::ifstream(std::filesystem::path(noteName)) >> status;
  DeleteFileW(noteName.c_str());
  return status;
}

}  // namespace support
