#!/usr/bin/env bash
# Long fuzzing (make fuzz): each target in turn runs on several cores at once (libFuzzer -jobs and
# -workers sharing one corpus folder) for FUZZ_SECONDS, then the committed corpus
# (fuzz/corpus/<target>/) is minimised over what it and the new inputs reach.
#   fuzz/fuzz-all.sh [BUILD_DIR]      default build/fuzz
# FUZZ_SECONDS: seconds per target (default 300, or no limit when FUZZ_RUNS is given). FUZZ_RUNS:
# runs per target, shared out among its processes. FUZZ_JOBS: processes per target (default: the
# cores, at most 6). FUZZ_MERGE=0 leaves the committed corpora alone. FUZZ_TARGETS: a subset.
# Prints one report line per target (runs, coverage, findings, corpus files) and writes them to
# BUILD_DIR/fuzz-report.txt; exits 1 when a target found anything (inputs in BUILD_DIR/findings/)
# or ran nothing.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
# Absolute: each target runs from its log folder.
build="${1:-$src/build/fuzz}"
mkdir -p "$build" && build="$(cd "$build" && pwd)"
runs="${FUZZ_RUNS:-}"
seconds="${FUZZ_SECONDS:-$([[ -n "$runs" ]] && echo 0 || echo 300)}"
cores=$(nproc)
jobs="${FUZZ_JOBS:-$((cores < 6 ? cores : 6))}"
merge="${FUZZ_MERGE:-1}"
targets="${FUZZ_TARGETS:-$(WAYMARK_FUZZ_JOBS=$jobs "$src/fuzz/build-fuzzers.sh" "$build")}"
export LSAN_OPTIONS="suppressions=$src/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
flags=(-max_len=4096 -rss_limit_mb=1024 -print_final_stats=1)
limits=(-max_total_time="$seconds")
[[ -n "$runs" ]] && limits+=(-runs=$(( (runs + jobs - 1) / jobs )))

# The committed corpus becomes the smallest set of inputs that covers what it and the new inputs
# reach (-merge=1 into an empty folder), next to the named seed files, which always stay: they
# show what a real file looks like.
merge_corpus() {
  local t="$1" work="$2" log="$3" corpus="$src/fuzz/corpus/$1" fresh="$build/merged/$1"
  rm -rf "$fresh" && mkdir -p "$fresh"
  "$build/fuzz/$t" "${flags[@]}" -merge=1 "$fresh" "$corpus" "$work" >"$log" 2>&1 || return 0
  find "$corpus" -regextype posix-extended -regex '.*/[0-9a-f]{40}' -delete
  local seeds
  seeds=$(cd "$corpus" && sha1sum -- * 2>/dev/null | cut -d' ' -f1)
  for f in "$fresh"/*; do
    [[ -e "$f" ]] && ! grep -qx "$(basename "$f")" <<<"$seeds" && cp "$f" "$corpus/"
  done
  return 0
}

report="$build/fuzz-report.txt"
printf '%-22s %12s %9s %9s %7s\n' target runs coverage findings corpus | tee "$report"
status=0
for t in $targets; do
  work="$build/corpus/$t" findings="$build/findings/$t" logs="$build/logs/$t"
  mkdir -p "$work" "$findings" "$logs"
  rm -f "$logs"/fuzz-*.log
  cp -n "$src/fuzz/corpus/$t"/* "$work"/ 2>/dev/null || true
  before=$(ls "$findings" | wc -l)
  # -jobs writes fuzz-<n>.log into the folder it starts in.
  (cd "$logs" && "$build/fuzz/$t" "${flags[@]}" -jobs="$jobs" -workers="$jobs" "${limits[@]}" \
      -artifact_prefix="$findings/" "$work" >/dev/null 2>&1) || true
  executed=$(cat "$logs"/fuzz-*.log 2>/dev/null | grep -a "stat::number_of_executed_units" | awk '{s += $2} END {print s + 0}') || true
  cov=$(cat "$logs"/fuzz-*.log 2>/dev/null | grep -aoE "cov: [0-9]+" | awk '$2 > m {m = $2} END {print m + 0}') || true
  found=$(( $(ls "$findings" | wc -l) - before ))
  # A round that ran nothing has nothing to add: the committed corpus stays as it is.
  if [[ "$merge" != 0 && -d "$src/fuzz/corpus/$t" ]] && (( executed > 0 )); then
    merge_corpus "$t" "$work" "$logs/merge.log"
  fi
  corpus=$(ls "$src/fuzz/corpus/$t" 2>/dev/null | wc -l) || true
  printf '%-22s %12s %9s %9s %7s\n' "$t" "$executed" "$cov" "$found" "$corpus" | tee -a "$report"
  if (( found > 0 )); then
    status=1
    ls "$findings" | sed "s|^|  $findings/|"
  elif (( executed == 0 )); then
    # A target that could not start must not pass for one that found nothing.
    status=1
    echo "  $t ran nothing (logs: $logs/)"
  fi
done
exit $status
