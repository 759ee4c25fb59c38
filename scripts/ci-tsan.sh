#!/usr/bin/env bash
# CI: the tests that run the program's code on more than one thread, under ThreadSanitizer.
# Only their binaries and the libraries below them are built (tests/CMakeLists.txt lists them).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-tsan"
"$here/scripts/setup.sh" "$build" -DQNK_WERROR=ON -DQNK_BUILD_PROGRAM=OFF -DQNK_SANITIZE=thread -DCMAKE_BUILD_TYPE=Debug
cmake --build "$build" --target qnk_thread_tests
cd "$build"
ctest --output-on-failure -j "$(nproc)" -L thread
