#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (the game's code instrumented for coverage, with
# address and undefined-behaviour sanitizers) and runs each for a while on a copy of its corpus.
#   fuzz/run-fuzzers.sh [BUILD_DIR]     default build/fuzz
# WAYMARK_FUZZ_SECONDS: seconds per target (default 20; 0 skips the run). WAYMARK_FUZZ_JOBS: build jobs.
# A crash leaves its input in BUILD_DIR/findings/<target>/ and fails the script (status 1). When
# fuzzing cannot run at all (no clang, WAYMARK_FUZZ_SECONDS=0, the clang build fails) it says why
# and exits with status 77, which CTest reports as skipped.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$src/build/fuzz}"
seconds="${WAYMARK_FUZZ_SECONDS:-20}"
jobs="${WAYMARK_FUZZ_JOBS:-3}"
skip=77
if [[ "$seconds" == 0 ]]; then echo "fuzzing skipped (WAYMARK_FUZZ_SECONDS=0)"; exit $skip; fi
command -v clang++ >/dev/null || { echo "clang++ not found: fuzzing skipped"; exit $skip; }

# The function check is left out: clang 14 cannot emit it for coroutines ("Cannot represent a
# difference across sections").
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer"
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null || { echo "fuzzing skipped: cmake failed"; exit $skip; }
targets=()
for f in "$src"/fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
if ! cmake --build "$build" -j "$jobs" --target "${targets[@]}" >"$build/build.log" 2>&1; then
  grep -E "error:|FAILED:" "$build/build.log" | head -20
  echo "fuzzing skipped: the clang build of the fuzz targets failed (full log: $build/build.log)"
  exit $skip
fi

export LSAN_OPTIONS="suppressions=$src/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
status=0
for t in "${targets[@]}"; do
  work="$build/corpus/$t"
  findings="$build/findings/$t"
  mkdir -p "$work" "$findings"
  [[ -d "$src/fuzz/corpus/$t" ]] && cp -n "$src/fuzz/corpus/$t"/* "$work"/ 2>/dev/null || true
  echo "== $t: ${seconds}s"
  if ! "$build/fuzz/$t" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=1024 \
       -artifact_prefix="$findings/" -print_final_stats=1 "$work" 2>"$build/$t.log"; then
    echo "$t FAILED: see $build/$t.log and $findings/"
    tail -40 "$build/$t.log"
    status=1
  else
    grep -aE "stat::number_of_executed_units|stat::peak_rss_mb" "$build/$t.log" || true
  fi
done
exit $status
