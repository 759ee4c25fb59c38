#!/usr/bin/env bash
# Sets up, builds and runs every test with CTest.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QNK_BUILD_DIR:-$here/build}"
extra=()
[ -n "${CI:-}" ] && extra+=(-DQNK_WERROR=ON)
"$here/scripts/setup.sh" "$build" "${extra[@]}"
cmake --build "$build"
cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
