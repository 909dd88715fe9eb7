// The player aircraft change of a long custom mission: the real ChangePlayerAircraft.
#pragma once

namespace bench {

inline constexpr int kRewriteLines = 2000;

// Microseconds per rewrite, the median of the rounds; throws when a change does not write the
// mission file as it should.
double MeasureAircraftRewrite(int rounds);

}  // namespace bench
