#!/usr/bin/env bash
# Cross-builds the Windows executables and the tests with MinGW-w64 into build-win, and runs the
# tests that need no console under Wine, in a Wine prefix of the tree's own; then the program in
# Wine's console, driven in tmux by a test of a POSIX tree of its own, build-win-host. Between the
# two, the executables are built once more in build-win-msvc, held to what MSVC takes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tree="$root/build-win"
"$root/tools/install-deps.sh" windows
"$root/tools/build.sh" "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"
# Made once, before the test programs start side by side; Wine needs no display for them.
export WINEPREFIX="$tree/wine-prefix" WINEDEBUG=-all
[ -f "$WINEPREFIX/system.reg" ] || wineboot --init >/dev/null 2>&1
echo "== tests in build-win (under Wine)"
ctest --test-dir "$tree" --output-on-failure -j "$("$root/tools/cores.sh")" --timeout 300

# The two executables alone, built only, unoptimized for speed: with the Windows SDK's min and
# max macros wherever windows.h comes in, and the C runtime's calls that MSVC deprecates refused
# (VAZIZIR_MSVC_RULES), so that a source MSVC would refuse fails here.
echo "== the Windows executables held to what MSVC takes (build-win-msvc)"
"$root/tools/build.sh" "$root/build-win-msvc" -DBUILD_TESTING=OFF -DVAZIZIR_MSVC_RULES=ON \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"

# The POSIX side builds the one test program it needs: tmux's harness is POSIX's, the programs it
# runs are the Windows ones, in the prefix above. One after another; the few runs take seconds.
"$root/tools/install-deps.sh" test
host="$root/build-win-host"
"$root/tools/build.sh" "$host" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAZIZIR_WINDOWS_TREE="$tree" -- wine_console_e2e_tests
echo "== the Windows program in Wine's console (tests in build-win-host)"
ctest --test-dir "$host" --output-on-failure -R '^WineConsoleE2eTest[.]' --no-tests=error --timeout 300
