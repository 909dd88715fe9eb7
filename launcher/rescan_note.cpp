#include "launcher/rescan_note.h"

#include <algorithm>
#include <optional>

#include "launcher/notes.h"
#include "platform/backups/backup_runs.h"
#include "platform/emulators/holding.h"
#include "platform/emulators/running.h"
#include "platform/files/dos_error.h"
#include "platform/protocol/companion_protocol.h"

namespace launcher {

RescanNote::RescanNote(bool developer) {
  const std::string gameDir = developer ? std::string(dos::companion::kDeveloperGameDir) : std::string();
  if (backups::FolderPath(gameDir, folder_) != dos::kOk) folder_.clear();
  if (!folder_.empty()) runsBefore_ = backups::RunNames(folder_);
}

void RescanNote::SayWhenHeld(const std::string& hostGameDir) const {
  // Every change the program makes is backed up first, in a run of this session's own; with the
  // backups off nothing tells of one.
  if (folder_.empty()) return;
  const std::vector<std::string> runs = backups::RunNames(folder_);
  const bool changed = std::ranges::any_of(runs, [this](const std::string& run) {
    return std::ranges::find(runsBefore_, run) == runsBefore_.end();
  });
  if (!changed) return;
  const std::optional<std::vector<emulators::RunningEmulator>> running = emulators::RunningEmulators();
  if (!running || running->empty()) return;
  const std::optional<emulators::Holder> holder =
      emulators::EmulatorHolding(*running, hostGameDir, emulators::ThisHostFolders());
  if (!holder) return;
  const std::string where = std::string(1, holder->place.drive) + ":\\" + holder->place.directory;
  Say(std::string(emulators::ProgramName(holder->emulator)) + " has this directory as " + where +
      ": type RESCAN at its prompt (or restart it) before you start KYR there");
}

}  // namespace launcher
