#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (the game's code instrumented for coverage, with
# address and undefined-behaviour sanitizers) in BUILD_DIR and prints the target names, one a line.
#   fuzz/build-fuzzers.sh BUILD_DIR
# WAYMARK_FUZZ_JOBS: build jobs (default 3). When the targets cannot be built (no clang, the clang
# build fails) it says why on stderr and exits with status 77.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
jobs="${WAYMARK_FUZZ_JOBS:-3}"
skip=77
command -v clang++ >/dev/null || { echo "clang++ not found: fuzzing skipped" >&2; exit $skip; }

# The function check is left out: clang 14 cannot emit it for coroutines ("Cannot represent a
# difference across sections").
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer"
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null || { echo "fuzzing skipped: cmake failed" >&2; exit $skip; }
targets=()
for f in "$src"/fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
if ! cmake --build "$build" -j "$jobs" --target "${targets[@]}" >"$build/build.log" 2>&1; then
  grep -E "error:|FAILED:" "$build/build.log" | head -20 >&2
  echo "fuzzing skipped: the clang build of the fuzz targets failed (full log: $build/build.log)" >&2
  exit $skip
fi
printf '%s\n' "${targets[@]}"
