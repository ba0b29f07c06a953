#!/bin/sh
# A time trial of level 3 checked by walking, headless, through a script only: the viewpoints are
# skipped, two moves are walked, then the player stands still until the time trial's budget runs
# out. The walk must end as game over (its panel's TryAgainButton), save nothing in the score
# file, and leave its attempt in History.csv.
#   walk-timeup-e2e.sh WAYMARK [GAME OPTION...]
set -eu
run=${WAYMARK_RUN:-}
waymark=$1
shift
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# Level 3's route starts with two moves to the left.
cat >"$dir/script.txt" <<SCRIPT
1 gaze ExitObject
2 wait WalkPrompt
3 gaze DoorwayLeft
4 key-press Return
5 gaze DoorwayLeft
6 key-press Return
7 wait TryAgainButton
8 quit
SCRIPT
status=0
$run "$waymark" --headless --data-dir "$dir/data" --scene game --level 3 --mode time --check walk --auto \
    --script "$dir/script.txt" --frames 20000 "$@" >"$dir/log.txt" 2>&1 || status=$?
fail() { cat "$dir/script.txt" "$dir/log.txt"; echo "$1"; exit 1; }
[ "$status" -eq 0 ] || fail "the game exited with $status"
grep "Walk result" "$dir/log.txt"
grep -Eq "Walk result \(time up\): 2 moves for a route of 10, 0 wrong turns, .* completed false" "$dir/log.txt" ||
    fail "the walk did not end when the time ran out"
[ ! -e "$dir/data/GameFile/Save/score0" ] || fail "a time trial that ran out saved a result"
[ "$(grep -c ',3,time,walk,' "$dir/data/History.csv")" -eq 1 ] || fail "History.csv does not hold the walk"
