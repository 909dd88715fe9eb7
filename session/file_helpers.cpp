#include "session/file_helpers.h"

#include "platform/dos/checked_file.h"
#include "platform/files/dos_files.h"

namespace {

// The probe of both helpers: a missing, read-only or locked file, a directory or a wildcard name
// all count as not there.
bool OpensForWriting(const std::string& name) {
  dos::FirstFailure steps;
  dos::CheckedFile file(steps);
  file.OpenExisting(name);
  file.Close();
  return steps.Ok();
}

}  // namespace

// The helpers are silent: what the erase and the rename report is dropped, and a caller that
// must know looks at the directory itself.
void DeleteFileIfExists(const std::string& name) {
  if (OpensForWriting(name)) static_cast<void>(dos::Erase(name));
}

bool FileIsListed(const std::string& name) {
  dos::SearchRec found;
  return dos::FindFirst(name, dos::kArchive, found) == dos::kOk;
}

void RenameFileIfExists(const std::string& oldName, const std::string& newName) {
  if (OpensForWriting(oldName)) static_cast<void>(dos::Rename(oldName, newName));
}
