#!/bin/sh
# The level-clear window answered with keys alone: level 1 played headless to its answer (every
# viewpoint skipped), the window answered by key presses, then the level left by Escape; the score file
# shows whether the answer was Yes (normal cleared) or No (nothing saved).
#   level-clear-keys-e2e.sh WAYMARK SAVETOOL "KEY..." Yes|No [SETTINGS ROW]
# The keys are pressed one a frame apart once the window has opened. A SETTINGS ROW (e.g.
# bind.confirm,K) goes into the data folder's Settings.csv first. $WAYMARK_RUN (the emulator of a
# cross build, or empty) goes in front of both programs.
set -eu
run=${WAYMARK_RUN:-}
waymark=$1 savetool=$2 keys=$3 answer=$4 settings=${5:-}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/data"
[ -z "$settings" ] || echo "$settings" >"$dir/data/Settings.csv"
{
    echo "1 gaze ExitObject"
    echo "2 press WaitAnswerButton"
    echo "3 wait YesButton"
    frame=40 # the window has grown into place and takes an answer
    for key in $keys; do echo "$frame key-press $key"; frame=$((frame + 1)); done
    # Then the level is left by keys too: back presses the after-answer "Back to menu".
    echo "$frame wait ReturnButton"
    echo "$((frame + 1)) key-press Escape"
    echo "$((frame + 2)) wait Level1"
    echo "$((frame + 3)) quit"
} >"$dir/script.txt"
status=0
$run "$waymark" --headless --data-dir "$dir/data" --scene game --level 1 --auto \
    --script "$dir/script.txt" --frames 20000 >"$dir/log.txt" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$dir/script.txt" "$dir/log.txt"; echo "the game exited with $status"; exit 1; }
score="$dir/data/GameFile/Save/score0"
cleared=no
if [ -f "$score" ] && $run "$savetool" show "$score" | grep -q "level 1): score 0, normal cleared"; then cleared=yes; fi
case "$answer:$cleared" in
Yes:yes) echo "$keys answered Yes: level 1 cleared" ;;
No:no) echo "$keys answered No: nothing saved" ;;
*) cat "$dir/log.txt"; echo "$keys: expected $answer, the level cleared: $cleared"; exit 1 ;;
esac
