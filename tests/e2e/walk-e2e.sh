#!/bin/sh
# A level checked by walking, headless, through a script only, in a data folder of its own: the
# viewpoints are skipped, then the route (read from `mazetool route`) is walked doorway by doorway
# (gaze Doorway<Dir>, key-press Return), the level-clear window's result is continued and the
# level left. Then the log's walk result, the score file (savetool show) and History.csv are checked.
#   walk-e2e.sh WAYMARK SAVETOOL MAZETOOL MAP LEVEL MODE HOW RESULT SCOREFILE SAVED [GAME OPTION...]
# HOW: route (the exact route), detour:N:DIR:DIR (after N moves, two moves off the route and
# back), giveup:N (the pause menu's Give up after N moves). RESULT must match the log's
# "Walk result" line; SAVED must match the score file's `savetool show`, or is "nothing" when the
# score file must not change (here: not be written at all). History.csv must hold one walk line.
set -eu
run=${WAYMARK_RUN:-}
waymark=$1 savetool=$2 mazetool=$3 map=$4 level=$5 mode=$6 how=$7 result=$8 file=$9
shift 9
saved=$1
shift # the rest: more options for the game
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
reverse=""
[ "$mode" = reverse ] && reverse=--reverse

# The route's rooms as "x y" lines, then the direction of each move.
$run "$mazetool" route "$map" $reverse | sed -n 's/^path: //p' | tr -d '(' | tr ')' '\n' | tr ',' ' ' |
    awk 'NF == 2 { print $1, $2 }' >"$dir/rooms"
awk 'NR > 1 { dx = $1 - x; dy = $2 - y
              print (dx == 1 ? "Right" : dx == -1 ? "Left" : dy == 1 ? "Down" : "Up") }
     { x = $1; y = $2 }' "$dir/rooms" >"$dir/moves"
[ -s "$dir/moves" ] || { echo "no route read from $map"; exit 1; }

case "$how" in
route) cp "$dir/moves" "$dir/walk" ;;
detour:*)
    n=$(echo "$how" | cut -d: -f2) off=$(echo "$how" | cut -d: -f3) back=$(echo "$how" | cut -d: -f4)
    { head -n "$n" "$dir/moves"; echo "$off"; echo "$back"; tail -n +"$((n + 1))" "$dir/moves"; } >"$dir/walk" ;;
giveup:*) head -n "$(echo "$how" | cut -d: -f2)" "$dir/moves" >"$dir/walk" ;;
*) echo "unknown way to walk: $how"; exit 2 ;;
esac

{
    echo "1 gaze ExitObject"
    echo "2 wait WalkPrompt"
    frame=3
    while read -r doorway; do
        echo "$frame gaze Doorway$doorway"
        echo "$((frame + 1)) key-press Return"
        frame=$((frame + 2))
    done <"$dir/walk"
    case "$how" in giveup:*)
        # Once the last move has ended (the next doorway of the route is shown again).
        echo "$frame wait Doorway$(sed -n "$(($(wc -l <"$dir/walk") + 1))p" "$dir/moves")"
        echo "$((frame + 1)) key-press Escape"
        echo "$((frame + 2)) press GiveUpButton"
        frame=$((frame + 3)) ;;
    esac
    echo "$frame press ContinueButton"
    echo "$((frame + 1)) press ReturnButton"
    echo "$((frame + 2)) wait Level$level"
    echo "$((frame + 3)) quit"
} >"$dir/script.txt"

status=0
$run "$waymark" --headless --data-dir "$dir/data" --scene game --level "$level" --mode "$mode" --check walk --auto \
    --script "$dir/script.txt" --frames 30000 "$@" >"$dir/log.txt" 2>&1 || status=$?
fail() { cat "$dir/script.txt" "$dir/log.txt"; echo "$1"; exit 1; }
[ "$status" -eq 0 ] || fail "the game exited with $status"
grep -q "Loading scene MainMenu" "$dir/log.txt" || fail "the level was not left"
grep "Walk result" "$dir/log.txt"
grep -Eq "Walk result $result" "$dir/log.txt" || fail "expected: Walk result $result"

score="$dir/data/GameFile/Save/$file"
if [ "$saved" = nothing ]; then
    [ ! -e "$score" ] || { $run "$savetool" show "$score"; fail "the walk saved a result"; }
else
    $run "$savetool" show "$score" | tee "$dir/show.txt"
    grep -Eq "$saved" "$dir/show.txt" || fail "expected in the score file: $saved"
fi
if [ "$mode" = time ]; then
    shown=$(sed -n 's/.*Time trial result: .* score \([0-9]*\).*/\1/p' "$dir/log.txt")
    [ -n "$shown" ] || fail "no time-trial result in the log"
    grep -Eq "\(level $level\): score $shown," "$dir/show.txt" || fail "stored score is not $shown"
fi

# The history: its header and exactly this walk, with the log's figures.
cat "$dir/data/History.csv"
[ "$(wc -l <"$dir/data/History.csv")" -eq 2 ] || fail "History.csv does not hold exactly one attempt"
line=$(sed -n 2p "$dir/data/History.csv")
figures=$(sed -n 's/.*Walk result ([^)]*): \([0-9]*\) moves for a route of \([0-9]*\), \([0-9]*\) wrong turns, first wrong step \([a-z0-9]*\), .*score \([0-9]*\),.*/\2,\1,\3,\4,\5/p' "$dir/log.txt" | sed 's/,none,/,,/')
echo "$line" | awk -F, -v want="$figures" -v level="$level" -v mode="$mode" '
    { got = $6 "," $7 "," $8 "," $9 "," $11 }
    got != want || $2 != level || $3 != mode || $4 != "walk" || $12 != "" { print "history line: " got ", expected " want; exit 1 }' ||
    fail "the history line does not match the walk"
