#!/usr/bin/env bash
# Configures and builds one tree: tools/build.sh DIR [CMAKE OPTION ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
# A tree made with another generator cannot be reconfigured with this one.
if [ -f "$dir/CMakeCache.txt" ] && ! grep -q "CMAKE_GENERATOR:INTERNAL=${generator[1]:-Unix Makefiles}" "$dir/CMakeCache.txt"; then
  rm -rf "$dir"
fi
cmake -S "$root" -B "$dir" "${generator[@]}" -DVAZIZIR_WERROR=ON "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
