#!/usr/bin/env bash
# CI extras: the link and sense-thread tests under ThreadSanitizer, and a short run of every
# fuzz target over its seed corpus.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

echo "== ThreadSanitizer: device link tests =="
"$here/scripts/setup.sh" "$here/build-tsan" -DQNK_WERROR=ON -DQNK_BUILD_PROGRAM=OFF -DQNK_SANITIZE=thread -DCMAKE_BUILD_TYPE=Debug
cmake --build "$here/build-tsan" --target qnk_device_tests
(cd "$here/build-tsan" && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
   ctest --output-on-failure -j "$jobs" -R "${QNK_TSAN_TESTS:-Link|Sense|Transfer}")

echo "== Fuzz targets (libFuzzer, short runs) =="
CC=clang CXX=clang++ "$here/scripts/setup.sh" "$here/build-fuzz" -DQNK_BUILD_PROGRAM=OFF -DQNK_BUILD_FUZZERS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$here/build-fuzz" --target qnk_fuzzers
seconds="${QNK_FUZZ_SECONDS:-20}"
for f in "$here"/build-fuzz/bin/*_fuzz; do
  [ -x "$f" ] || continue
  name="$(basename "$f")"
  corpus_src="$here/tests/fuzz/corpus/${name%_fuzz}"
  work="$(mktemp -d)"
  [ -d "$corpus_src" ] && cp -r "$corpus_src"/. "$work"/
  echo "-- $name for ${seconds}s"
  "$f" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 "$work" 2>&1 | tail -n 4
  rm -rf "$work"
done
