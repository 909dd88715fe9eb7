// Programs run to their end on Windows: CreateProcessW with a quoted command line, pipes for
// the output, NUL for the input, and a job-free kill at the deadline.
#include "platform/files/windows_sdk.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/files/code_page.h"
#include "platform/files/utf8.h"
#include "platform/process/process.h"
#include "support/process.h"
#include "support/process_win32.h"

namespace support {

namespace {

struct Handle {
  HANDLE h = nullptr;
  ~Handle() {
    if (h != nullptr && h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
};

void Drain(HANDLE from, std::string& into) {
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(from, buffer, sizeof buffer, &got, nullptr) && got > 0) into.append(buffer, got);
}

// Sorted as Windows wants its environment blocks, names without regard to case.
std::wstring EnvironmentBlock(std::vector<std::string> env) {
  std::ranges::sort(env, [](const std::string& a, const std::string& b) {
    return _stricmp(a.substr(0, a.find('=')).c_str(), b.substr(0, b.find('=')).c_str()) < 0;
  });
  std::wstring block;
  for (const std::string& entry : env) block += dos::Cp437ToWide(entry) + L'\0';
  block += L'\0';
  return block;
}

// argv's words in UTF-16 by toWide, as code page 437 or as UTF-8.
ProcessResult Run(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                  std::chrono::milliseconds timeout, std::wstring (*toWide)(std::string_view)) {
  if (argv.empty()) throw std::invalid_argument("RunProcess: empty argv");
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  Handle outRead, outWrite, errRead, errWrite, input;
  if (!CreatePipe(&outRead.h, &outWrite.h, &inherit, 0) || !CreatePipe(&errRead.h, &errWrite.h, &inherit, 0)) {
    throw std::runtime_error("CreatePipe");
  }
  SetHandleInformation(outRead.h, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(errRead.h, HANDLE_FLAG_INHERIT, 0);
  input.h = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input.h;
  startup.hStdOutput = outWrite.h;
  startup.hStdError = errWrite.h;
  std::wstring line = toWide(dos::process::WindowsCommandLine(argv));
  std::wstring block = EnvironmentBlock(env);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(toWide(argv[0]).c_str(), line.data(), nullptr, nullptr, TRUE,
                      CREATE_UNICODE_ENVIRONMENT, block.data(), nullptr, &startup, &process)) {
    throw std::runtime_error("CreateProcessW " + argv[0] + ": error " + std::to_string(GetLastError()));
  }
  CloseHandle(process.hThread);
  Handle child{process.hProcess};
  // The child has its own copies; the pipes end when it and its children close theirs.
  CloseHandle(std::exchange(outWrite.h, nullptr));
  CloseHandle(std::exchange(errWrite.h, nullptr));

  ProcessResult result;
  std::thread out(Drain, outRead.h, std::ref(result.out));
  std::thread err(Drain, errRead.h, std::ref(result.err));
  const bool finished = WaitForSingleObject(child.h, static_cast<DWORD>(timeout.count())) == WAIT_OBJECT_0;
  if (!finished) TerminateProcess(child.h, 137);
  out.join();
  err.join();
  DWORD code = 0;
  GetExitCodeProcess(child.h, &code);
  result.status = static_cast<int>(code);
  if (!finished) throw std::runtime_error(argv[0] + " did not finish in time; output: " + result.out + result.err);
  return result;
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         std::chrono::milliseconds timeout) {
  return Run(argv, env, timeout, dos::Cp437ToWide);
}

ProcessResult RunProcessUtf8(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                             std::chrono::milliseconds timeout) {
  return Run(argv, env, timeout, dos::Utf8ToWide);
}

std::vector<std::string> CurrentEnvironment() {
  std::vector<std::string> env;
  wchar_t* block = GetEnvironmentStringsW();
  for (const wchar_t* entry = block; *entry != L'\0'; entry += std::wcslen(entry) + 1) {
    std::string bytes;
    static_cast<void>(dos::Cp437FromWide(entry, bytes));
    // Windows keeps the current directories of drives as "=C:=..." entries: not settings.
    if (!bytes.starts_with('=')) env.push_back(std::move(bytes));
  }
  FreeEnvironmentStringsW(block);
  return env;
}

}  // namespace support
