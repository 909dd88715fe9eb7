#include "launcher/host_names.h"

#include "platform/files/dos_error.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_fs.h"

namespace launcher {

namespace {

std::string Trouble(const dos::LookupStop& stop) {
  if (stop.at == dos::LookupStop::At::Drive) {
    return "drive " + stop.part + ": is not set up (" + dos::DriveVariable(stop.part.front()) + " names no directory)";
  }
  if (!stop.hostPath.empty()) return stop.hostPath + " is not a directory";
  return "no directory " + stop.part;
}

}  // namespace

bool MapHostName(std::string_view dosName, HostName& name, std::string& trouble) {
  dos::LookupStop stop;
  dos::HostEntry entry;
  const dos::DosError error = dos::MapExisting(dosName, name.path, entry, &stop);
  if (stop.at != dos::LookupStop::At::Nowhere) {
    trouble = Trouble(stop);
    return false;
  }
  name.exists = error == dos::kOk;
  name.regular = name.exists && entry.regular;
  if (name.path.starts_with('-')) name.path = dos::JoinHostPath(".", name.path);
  return true;
}

}  // namespace launcher
