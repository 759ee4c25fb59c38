#!/usr/bin/env bash
# Sets up, builds and runs every test with CTest. The tests build is a debug build checked by
# AddressSanitizer and UndefinedBehaviorSanitizer (the same build CI checks), in build-test/ so
# that it never rebuilds the program's own build/ folder.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QNK_BUILD_DIR:-$here/build-test}"
extra=()
[ -n "${CI:-}" ] && extra+=(-DQNK_WERROR=ON)
"$here/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Debug "-DQNK_SANITIZE=address;undefined" "${extra[@]}"
cmake --build "$build"
cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
