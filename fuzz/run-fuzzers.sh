#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (the game's code instrumented for coverage, with
# address and undefined-behaviour sanitizers) and runs each for a while on a copy of its corpus.
#   fuzz/run-fuzzers.sh [BUILD_DIR]     default build/fuzz
# WAYMARK_FUZZ_SECONDS: seconds per target (default 20; 0 skips the run). WAYMARK_FUZZ_JOBS: build jobs.
# A crash leaves its input in BUILD_DIR/findings/<target>/ and fails the script.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$src/build/fuzz}"
seconds="${WAYMARK_FUZZ_SECONDS:-20}"
jobs="${WAYMARK_FUZZ_JOBS:-3}"
if [[ "$seconds" == 0 ]]; then echo "fuzzing skipped (WAYMARK_FUZZ_SECONDS=0)"; exit 0; fi
command -v clang++ >/dev/null || { echo "clang++ not found: fuzzing skipped"; exit 0; }

# The function check is left out: clang 14 cannot emit it for coroutines ("Cannot represent a
# difference across sections").
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer"
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
targets=()
for f in "$src"/fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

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
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/$t.log" || true
  fi
done
exit $status
