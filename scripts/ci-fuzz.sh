#!/usr/bin/env bash
# CI: a short run of every fuzz target over its seed corpus. Only the fuzz targets and the
# libraries they need are built.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-fuzz"
# -O1 with line tables: quick to build, fast enough to fuzz, and the stacks still name lines.
CC=clang CXX=clang++ "$here/scripts/setup.sh" "$build" -DQNK_BUILD_PROGRAM=OFF -DQNK_BUILD_FUZZERS=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG" \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG"
cmake --build "$build" --target qnk_fuzzers
seconds="${QNK_FUZZ_SECONDS:-20}"
for f in "$build"/bin/*_fuzz; do
  [ -x "$f" ] || continue
  name="$(basename "$f")"
  corpus_src="$here/tests/fuzz/corpus/${name%_fuzz}"
  work="$(mktemp -d)"
  [ -d "$corpus_src" ] && cp -r "$corpus_src"/. "$work"/
  echo "-- $name for ${seconds}s"
  "$f" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 "$work" 2>&1 | tail -n 4
  rm -rf "$work"
done
