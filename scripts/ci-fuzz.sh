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
# Every input a target has failed on is kept in its seed folder (tests/fuzz/corpus/<target>/,
# named failed-*), so each run first replays every seed on its own and fails on any of them;
# the short fuzz run then starts from the seeds. What a run finds is left in the artifacts
# folder, to be added to the seeds with the fix.
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
# Each target replays and fuzzes on its own, as many at once as there are cores; each one's
# report is printed in turn when all are done.
fuzz_one() {
  local f="$1" name corpus_src work
  name="$(basename "$f")"
  corpus_src="$here/tests/fuzz/corpus/${name%_fuzz}"
  if [ ! -d "$corpus_src" ] || [ -z "$(ls -A "$corpus_src")" ]; then
    echo "-- $name has no seeds in $corpus_src"
    return 1
  fi
  echo "-- $name: replaying $(ls -A "$corpus_src" | wc -l) seeds"
  if ! "$f" -rss_limit_mb=2048 -artifact_prefix="$artifacts/$name-" "$corpus_src"/* >"$artifacts/$name-replay.log" 2>&1; then
    tail -n 40 "$artifacts/$name-replay.log"
    echo "-- $name failed on a seed (log: $artifacts/$name-replay.log)"
    return 1
  fi
  work="$(mktemp -d)"
  cp -r "$corpus_src"/. "$work"/
  echo "-- $name for ${seconds}s"
  if ! "$f" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/$name-" \
      "$work" >"$artifacts/$name-fuzz.log" 2>&1; then
    tail -n 40 "$artifacts/$name-fuzz.log"
    echo "-- $name failed; the input is in $artifacts (add it to $corpus_src as failed-<what>)"
    rm -rf "$work"
    return 1
  fi
  tail -n 4 "$artifacts/$name-fuzz.log"
  rm -rf "$work"
}

status=0
targets=()
for f in "$build"/bin/*_fuzz; do
  [ -x "$f" ] || continue
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
    wait -n || true
  done
  name="$(basename "$f")"
  rm -f "$artifacts/$name-status"
  { fuzz_one "$f"; echo "$?" >"$artifacts/$name-status"; } >"$artifacts/$name-report.txt" 2>&1 &
  targets+=("$name")
done
wait
for name in "${targets[@]}"; do
  cat "$artifacts/$name-report.txt"
  if [ "$(cat "$artifacts/$name-status" 2>/dev/null)" != 0 ]; then
    status=1
  fi
done
exit "$status"
