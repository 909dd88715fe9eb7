// The long custom mission of the benchmark's text rows: about 10 MB in the game's shape, the
// size at which reading and writing lines must go at the speed of the disk.
#pragma once

namespace bench {

inline constexpr int kLargeMissionLines = 586'000;  // 10.5 MB with CR LF

}  // namespace bench
