#!/bin/sh
# frame-pacing.sh GAME [FRAMES]: the game's benchmark run (--benchmark --frames FRAMES, default 600)
# in a window, side by side in one run: under X11 (a virtual X display) and as a Wayland client of
# weston nested in the same display. Prints each run's frame statistics and the ratio of their wall
# times (Wayland / X11). Without weston only the X11 run is made.
set -eu
game=$1 frames=${2:-600}
here=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${WAYMARK_PACING_INNER:-}" ]; then
  exec env WAYMARK_PACING_INNER=1 LIBGL_ALWAYS_SOFTWARE=1 "$here/tests/visual/with-xvfb" "$0" "$@"
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
run() { # NAME COMMAND...: one benchmark run, its figures kept in $data/NAME
  name=$1
  shift
  "$@" --benchmark --frames "$frames" --data-dir "$data/$name-data" >"$data/$name.log" 2>&1 || {
    tail -n 20 "$data/$name.log"; echo "frame-pacing: the $name run failed"; exit 1; }
  echo "== $name"
  grep -E "^(frames|frame time|frame interval|wall time)|Swaps keep|Video driver|GL context" "$data/$name.log"
}
wall() { sed -n 's/^wall time s: //p' "$data/$1.log"; }
run x11 env SDL_VIDEODRIVER=x11 "$game"
if command -v weston >/dev/null 2>&1; then
  run wayland "$here/tests/wayland/with-weston" "$game"
  awk -v w="$(wall wayland)" -v x="$(wall x11)" 'BEGIN { printf "wall time wayland / x11: %.2f\n", w / x }'
fi
