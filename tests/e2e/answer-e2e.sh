#!/bin/sh
# One level played headless from its first viewpoint to the saved result, through a script only,
# in a data folder of its own; then the score file as savetool shows it.
#   answer-e2e.sh WAYMARK SAVETOOL LEVEL MODE Yes|No SCOREFILE PATTERN [GAME OPTION...]
# Every viewpoint is skipped (gaze ExitObject), the answer is asked for, the level-clear window is
# answered, and the level is left: the run ends once the main menu is there, on the page of the
# level just played. PATTERN must match the score file's `savetool show` (for No: the
# file must not exist or PATTERN must not match). $WAYMARK_RUN (the emulator of a cross build, or
# empty) goes in front of both programs.
set -eu
run=${WAYMARK_RUN:-}
waymark=$1 savetool=$2 level=$3 mode=$4 answer=$5 file=$6 pattern=$7
shift 7 # the rest: more options for the game (e.g. --viewer)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat >"$dir/script.txt" <<SCRIPT
1 gaze ExitObject
2 press WaitAnswerButton
3 press ${answer}Button
4 press ReturnButton
5 wait Level${level}
6 quit
SCRIPT
status=0
$run "$waymark" --headless --data-dir "$dir/data" --scene game --level "$level" --mode "$mode" --auto \
    --script "$dir/script.txt" --frames 20000 "$@" >"$dir/log.txt" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$dir/log.txt"; echo "the game exited with $status"; exit 1; }
grep -q "Loading scene MainMenu" "$dir/log.txt" || { cat "$dir/log.txt"; echo "the level was not left"; exit 1; }
score="$dir/data/GameFile/Save/$file"
if [ "$answer" = No ]; then
    if [ -f "$score" ] && $run "$savetool" show "$score" | grep -Eq "$pattern"; then
        $run "$savetool" show "$score"; echo "a No saved the result"; exit 1
    fi
    echo "nothing saved"
    exit 0
fi
$run "$savetool" show "$score" | tee "$dir/show.txt"
grep -Eq "$pattern" "$dir/show.txt" || { echo "expected: $pattern"; exit 1; }
# A time trial's score is the one its result showed.
if [ "$mode" = time ]; then
    shown=$(sed -n 's/.*Time trial result: .* score \([0-9]*\).*/\1/p' "$dir/log.txt")
    [ -n "$shown" ] || { cat "$dir/log.txt"; echo "no time-trial result in the log"; exit 1; }
    grep -Eq "\(level $level\): score $shown," "$dir/show.txt" || { echo "stored score is not $shown"; exit 1; }
fi
