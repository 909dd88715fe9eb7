#!/usr/bin/env bash
# Builds vazizir and starts it in a demo game directory that the project generates under the
# build tree. Extra arguments go to the program (for instance -I).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
"$root/tools/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
demo="$root/build/demo"
"$root/build/tools/vazizir-make-demo" "$demo"
cd "$demo"
exec "$root/build/vazizir-main" "$(printf '\377')" "$@"
