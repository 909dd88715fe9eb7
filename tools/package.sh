#!/usr/bin/env bash
# Makes every package into dist/ (or the folder given), each from a Release tree of its own that
# builds only the two executables: the Debian package and the Linux archive from build-package,
# the Windows zip from the MinGW-w64 cross build in build-mingw (CMakePresets.json).
#   tools/package.sh [DIST]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dist=$(mkdir -p "${1:-$root/dist}" && cd "${1:-$root/dist}" && pwd)
"$root/tools/install-deps.sh" package
"$root/tools/build.sh" --preset package
"$root/tools/build.sh" --preset mingw

# CPack stages each package in the tree; only the packages go to dist, in place of any made before.
rm -f "$dist"/vazizir_*.deb "$dist"/vazizir-*.tar.gz "$dist"/vazizir-*.zip
for tree in build-package build-mingw; do
  rm -rf "$root/$tree/packages"
  (cd "$root/$tree" && cpack -B "$root/$tree/packages" >/dev/null)
  find "$root/$tree/packages" -maxdepth 1 -type f \( -name '*.deb' -o -name '*.tar.gz' -o -name '*.zip' \) \
    -exec mv {} "$dist" \;
done
ls -1 "$dist"/vazizir[_-]*
