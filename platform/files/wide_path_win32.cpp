#include "platform/files/windows_sdk.h"

#include <string_view>

#include "platform/files/code_page.h"
#include "platform/files/wide_path.h"

namespace dos {

namespace {

constexpr std::wstring_view kLongPrefix = L"\\\\?\\";
constexpr std::wstring_view kLongUncPrefix = L"\\\\?\\UNC\\";
constexpr std::wstring_view kDevicePrefix = L"\\\\.\\";
constexpr std::wstring_view kUncStart = L"\\\\";

// GetFullPathNameW's answer in the prefix form: a drive's path and a share's take it; one that
// has a prefix of its own already (a device's above all) is left as it is.
std::wstring Prefixed(std::wstring whole) {
  if (whole.starts_with(kLongPrefix) || whole.starts_with(kDevicePrefix)) return whole;
  if (whole.starts_with(kUncStart)) return std::wstring(kLongUncPrefix) + whole.substr(kUncStart.size());
  if (whole.size() >= 2 && whole[1] == L':') return std::wstring(kLongPrefix) + whole;
  return whole;
}

}  // namespace

std::wstring HostWidePath(const std::string& path) {
  const std::wstring given = Cp437ToWide(path.empty() ? "." : path);
  std::wstring whole(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetFullPathNameW(given.c_str(), static_cast<DWORD>(whole.size()), whole.data(), nullptr);
    if (length == 0) return given;
    // Too small, it answers with the size it needs, its terminating zero included.
    const bool fits = length < whole.size();
    whole.resize(length);
    if (fits) return Prefixed(std::move(whole));
  }
}

}  // namespace dos
