#!/usr/bin/env bash
# CI: the tests that run the program's code on more than one thread, under ThreadSanitizer.
# Only their binaries and the libraries below them are built (tests/CMakeLists.txt lists them).
# CTest runs them with TSAN_OPTIONS from tests/CMakeLists.txt, which load
# tests/tsan_suppressions.txt (frames of Qt's own libraries only; the file says why), and with
# GLib's slice allocator on plain malloc (G_SLICE; the same file says why).
# QNK_TSAN_REPEAT=n runs every test up to n times, stopping at the first failure (flake hunting);
# QNK_TSAN_JOBS limits the build and test jobs (default: every core).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QNK_TSAN_BUILD:-$here/build-tsan}"
jobs="${QNK_TSAN_JOBS:-$(nproc)}"
"$here/scripts/setup.sh" "$build" -DQNK_WERROR=ON -DQNK_BUILD_PROGRAM=OFF -DQNK_SANITIZE=thread -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1
cmake --build "$build" -j "$jobs" --target qnk_thread_tests
cd "$build"
repeat=()
if [ -n "${QNK_TSAN_REPEAT:-}" ]; then
  repeat=(--repeat "until-fail:$QNK_TSAN_REPEAT")
fi
ctest --output-on-failure -j "$jobs" -L thread "${repeat[@]}"
