#!/usr/bin/env bash
# Sets up, builds and runs every test with CTest. The tests build is a debug build checked by
# AddressSanitizer and UndefinedBehaviorSanitizer (the same build CI checks), in build-test/ so
# that it never rebuilds the program's own build/ folder.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QNK_BUILD_DIR:-$here/build-test}"
extra=()
# CI builds with line tables only: the sanitizers' stacks still name every line, and the build
# is quicker and far smaller on disk than with full debug information.
[ -n "${CI:-}" ] && extra+=(-DQNK_WERROR=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1)
"$here/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Debug "-DQNK_SANITIZE=address;undefined" "${extra[@]}"
cmake --build "$build"
cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
