// The player aircraft change of a long custom mission, the real ChangePlayerAircraft, beside a
// plain buffered copy of the same file.
#pragma once

#include <filesystem>

#include "bench/rounds.h"

namespace bench {

// In microseconds, the rewrite as the program and the copy as the reference, of a mission of lines
// lines, in a directory made in where (the system's temporary directory when empty); throws when a
// change does not write the mission file as it should.
Compared MeasureAircraftRewrite(int lines, int rounds, const std::filesystem::path& where = {});

}  // namespace bench
