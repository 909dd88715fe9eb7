#!/usr/bin/env bash
# Builds the program and every test three times and runs all the tests in each tree: with the
# system's compiler plainly and under AddressSanitizer with UndefinedBehaviorSanitizer, and with
# clang and LLVM's libc++ as macOS builds it; then every fuzz target briefly; then the Windows
# executables and their tests, cross-built and run under Wine, and the executables built once
# more as MSVC would take them; last the packages, made and checked as a player uses them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh" test
# zsh, for the test of its completion, and DOSBox, for the game played in a player's
# configuration; outside CI a machine without them goes without those tests.
if [ "${CI:-}" = true ]; then
  "$root/tools/install-deps.sh" shells
  "$root/tools/install-deps.sh" emulator
fi
trees=(build build-asan)
"$root/tools/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
"$root/tools/build.sh" --preset asan

# The second standard library (the preset libcxx): clang 16 with libc++ 16, the oldest the
# program builds with, its own checks of bounds and preconditions on, and every call that macOS or
# the BSDs lack refused (VAZIZIR_POSIX_ONLY). GoogleTest is built in the tree with the same
# library. Outside CI a machine without them goes without this tree, and says so; CI must have
# them, and installs them.
libcxx=yes
if [ "${CI:-}" = true ]; then
  "$root/tools/install-deps.sh" libcxx
elif ! advice=$("$root/tools/install-deps.sh" --no-install libcxx 2>&1); then
  echo "== clang with libc++ skipped: $advice"
  libcxx=no
fi
if [ "$libcxx" = yes ]; then
  "$root/tools/build.sh" --preset libcxx
  trees+=(build-libcxx)
fi

# A bounded run of every fuzz target, in its own clang tree; before the test runs, so that the
# last lines are the test summary.
"$root/tools/fuzz.sh" 60
for tree in "${trees[@]}"; do
  echo "== tests in $tree"
  ctest --test-dir "$root/$tree" --output-on-failure -j "$("$root/tools/cores.sh")" --timeout 300
done
"$root/tools/test-windows.sh"

# The packages, made and checked as a player uses them. Outside CI a machine without lintian,
# dpkg-dev or unzip goes without them, and says so; CI must have them, and installs them.
if [ "${CI:-}" = true ] || { advice=$("$root/tools/install-deps.sh" --no-install package 2>&1) &&
  advice=$("$root/tools/install-deps.sh" --no-install package-checks 2>&1); }; then
  "$root/tools/package.sh"
  "$root/tools/check-packages.sh"
else
  echo "== the packages skipped: $advice"
fi
