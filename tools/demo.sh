#!/usr/bin/env bash
# Builds vazizir and starts it, through its companion, in a demo game directory that the
# project generates under the build tree. Extra arguments go to the program (for instance -I).
# Its own tree without the tests, so it needs no GoogleTest and builds only the companion with
# the program it runs and the demo's maker; a newer compiler's new warning does not stop it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh" build
tree="$root/build-demo"
"$root/tools/build.sh" "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DVAZIZIR_DEMO=ON \
  -DVAZIZIR_WERROR=OFF -- vazizir vazizir-make-demo
demo="$tree/demo"
"$tree/tools/vazizir-make-demo" "$demo"
# There is no game here: the stand-in only says where it would start.
export VAZIZIR_GAME="${VAZIZIR_GAME:-printf '\nThe game would start here (KYR.BAT in %s).\nPress Enter to go back to vazizir. ' \"\$PWD\"; read -r _}"
exec "$tree/vazizir" "$demo" "$@"
