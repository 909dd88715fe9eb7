#!/usr/bin/env bash
# Builds vazizir and starts it, through its companion, in a demo game directory that the
# project generates under the build tree. Extra arguments go to the program (for instance -I).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
"$root/tools/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
demo="$root/build/demo"
"$root/build/tools/vazizir-make-demo" "$demo"
cd "$demo"
# There is no game here: the stand-in only says where it would start.
export VAZIZIR_GAME="${VAZIZIR_GAME:-printf '\nThe game would start here (KYR.BAT in %s).\nPress Enter to go back to vazizir. ' \"\$PWD\"; read -r _}"
exec "$root/build/vazizir" "$@"
