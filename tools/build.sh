#!/usr/bin/env bash
# Configures and builds one tree, with the project's warnings as errors and the tests, unless an
# option turns them off again (a tree configured without them by hand gets them back):
#   tools/build.sh DIR [CMAKE OPTION ...] [-- TARGET ...]
# or one of CMakePresets.json's trees, build-NAME, with the tests as the preset has them and the
# preset's targets unless others are named:
#   tools/build.sh --preset NAME [CMAKE OPTION ...] [-- TARGET ...]
# Without targets, everything the tree configures is built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "$1" = --preset ]; then
  preset=$2
  shift 2
  dir=$root/build-$preset
  configure=(--preset "$preset")
  build=(--preset "$preset")
else
  dir=$1
  shift
  configure=(-B "$dir" -DBUILD_TESTING=ON)
  build=("$dir")
fi
options=()
targets=()
while [ $# -gt 0 ]; do
  if [ "$1" = -- ]; then
    shift
    targets=(--target "$@")
    break
  fi
  options+=("$1")
  shift
done
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
# A tree made with another generator cannot be reconfigured with this one.
if [ -f "$dir/CMakeCache.txt" ] && ! grep -q "CMAKE_GENERATOR:INTERNAL=${generator[1]:-Unix Makefiles}" "$dir/CMakeCache.txt"; then
  rm -rf "$dir"
fi
# From the sources, where cmake looks for the presets.
cd "$root"
cmake -S "$root" "${configure[@]}" ${generator[@]+"${generator[@]}"} -DVAZIZIR_WERROR=ON ${options[@]+"${options[@]}"} >/dev/null
cmake --build "${build[@]}" -j "$("$root/tools/cores.sh")" ${targets[@]+"${targets[@]}"}
