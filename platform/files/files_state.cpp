#include "platform/files/files_state.h"

#include "platform/files/dos_files.h"

namespace dos {

constinit FilesState fileLayer;

void ResetFiles() { fileLayer = FilesState{}; }

}  // namespace dos
