#include "missions/mission_files.h"

#include "missions/mission_entry.h"
#include "platform/backups/backups.h"
#include "platform/files/dos_error.h"
#include "session/run_state.h"
#include "session/settings.h"
#include "ui/dialogs.h"

namespace missions {

namespace {

void ShowDamaged(const std::string& fileName) {
  const std::string place = backups::BackupPlace(session::GameDir + fileName);
  ui::ShowFileError(" Error processing ", fileName, "  ",
                place.empty() ? " The file may be damaged. " : " The file may be damaged: its backup is in " + place + " ");
}

}  // namespace

bool BackedUpGameFile(const std::string& fileName, const std::string& what) {
  const dos::DosError error = backups::BackUp(session::GameDir + fileName, what);
  if (error == dos::kOk) return true;
  ShowProcessingError(backups::BackupName(fileName), error);
  return false;
}

void DropBackup(const std::string& fileName) { backups::Drop(session::GameDir + fileName); }

void NoteOpened(Rewrite& rewrite, dos::CheckedFile& temp, dos::CheckedFile& mission) {
  if (temp.Unchecked().IsOpen()) rewrite.tempName = temp.Unchecked().Name();
  rewrite.read = mission.Unchecked().Stamp();
}

void NoteWritten(Rewrite& rewrite, dos::CheckedFile& temp) { rewrite.written = temp.Unchecked().Stamp(); }

bool PutInPlace(const Rewrite& rewrite, const std::string& fileName) {
  const std::string target = session::GameDir + fileName;
  dos::ReplaceGuard guard{.written = rewrite.written, .read = rewrite.read, .inPlace = false};
  dos::ReplaceResult result = dos::ReplaceGuarded(rewrite.tempName, target, guard);
  if (result.needsInPlace) {
    if (const dos::DosError error = backups::CheckBackup(target); error != dos::kOk) {
      static_cast<void>(dos::EraseOwnFile(rewrite.tempName, &rewrite.written));
      DropBackup(fileName);
      ShowProcessingError(backups::BackupName(fileName), error);
      return false;
    }
    guard.inPlace = true;
    result = dos::ReplaceGuarded(rewrite.tempName, target, guard);
  }
  if (result.error == dos::kOk) return true;
  static_cast<void>(dos::EraseOwnFile(rewrite.tempName, &rewrite.written));
  if (result.damaged) {
    ShowDamaged(fileName);
  } else {
    DropBackup(fileName);
    ShowProcessingError(fileName, result.error);
  }
  return false;
}

void CopyRest(dos::CheckedFile& mission, dos::CheckedFile& temp) {
  std::string rest;
  mission.ReadRest(rest);
  if (!rest.empty()) temp.WriteBlock(rest.data(), rest.size());
}

}  // namespace missions
