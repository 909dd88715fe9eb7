// The manifest of both executables, as Windows reads it when it starts them: the resource of
// type RT_MANIFEST and number 1, the very text of cmake/windows.manifest.
#include "platform/files/windows_sdk.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/files/code_page.h"
#include "support/file_bytes.h"

namespace {

// RT_MANIFEST and CREATEPROCESS_MANIFEST_RESOURCE_ID, which winuser.h spells as narrow names
// unless UNICODE is defined.
constexpr WORD kManifestType = 24;
constexpr WORD kProcessManifest = 1;

std::string ManifestOf(const std::wstring& executable) {
  const HMODULE module =
      LoadLibraryExW(executable.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) return {};
  std::string text;
  if (const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(kProcessManifest), MAKEINTRESOURCEW(kManifestType))) {
    if (const HGLOBAL loaded = LoadResource(module, found)) {
      text.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
    }
  }
  FreeLibrary(module);
  return text;
}

TEST(ManifestTest, BothExecutablesCarryTheManifestThatDeclaresLongPathsAndWindows10) {
  const std::string manifest = support::ReadBytes(VAZIZIR_MANIFEST_PATH).value_or("");
  EXPECT_NE(manifest.find("<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true"
                          "</longPathAware>"),
            std::string::npos);
  EXPECT_NE(manifest.find("<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"), std::string::npos);
  for (const char* executable : {VAZIZIR_COMPANION_PATH, VAZIZIR_PROGRAM_PATH}) {
    EXPECT_EQ(ManifestOf(dos::Cp437ToWide(executable)), manifest) << executable;
  }
}

}  // namespace
