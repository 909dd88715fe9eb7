#!/usr/bin/env bash
# Builds the program and every test twice, plainly and under AddressSanitizer with
# UndefinedBehaviorSanitizer, and runs all the tests in both trees.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
"$root/tools/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
"$root/tools/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DVAZIZIR_SANITIZE=ON
for tree in build build-asan; do
  echo "== tests in $tree"
  ctest --test-dir "$root/$tree" --output-on-failure -j "$(nproc)" --timeout 300
done
