#!/usr/bin/env bash
# The short fuzz run of the test suite: builds the fuzz targets (build-fuzzers.sh) and runs each
# for a while, one after another, on a copy of its corpus.
#   fuzz/run-fuzzers.sh [BUILD_DIR]     default build/fuzz
# WAYMARK_FUZZ_SECONDS: seconds per target (default 20; 0 skips the run). WAYMARK_FUZZ_JOBS: build jobs.
# A crash leaves its input in BUILD_DIR/findings/<target>/ and fails the script (status 1). When
# fuzzing cannot run at all (no clang, WAYMARK_FUZZ_SECONDS=0, the clang build fails) it says why
# and exits with status 77, which CTest reports as skipped.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$src/build/fuzz}"
seconds="${WAYMARK_FUZZ_SECONDS:-20}"
if [[ "$seconds" == 0 ]]; then echo "fuzzing skipped (WAYMARK_FUZZ_SECONDS=0)"; exit 77; fi
targets=$("$src/fuzz/build-fuzzers.sh" "$build") || exit 77

export LSAN_OPTIONS="suppressions=$src/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
status=0
for t in $targets; do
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
