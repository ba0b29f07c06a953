#!/bin/sh
# The Progress window, headless, through a script only, in a data folder of its own holding a small
# History.csv written here: level 3 walked five times and told once, a drawn map told once.
#   progress-e2e.sh WAYMARK rows|damaged [GAME OPTION...]
# rows: the main menu's ProgressButton opens the window; its rows and the chart's points are there,
# a press on level 3's row shows its attempts, ProgressCloseButton closes it (the settings button
# can be pressed again); opened again, a first key shows the focus on the first row, Down moves it
# to the next and Return shows that row's attempts, and Escape closes the window.
# damaged: a History.csv that does not read: the window opens with its friendly line and the
# notice, and the file is kept aside whole as History.csv.damaged.
set -eu
run=${WAYMARK_RUN:-}
waymark=$1 case=$2
shift 2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/data"
history="$dir/data/History.csv"
{
    echo "date_time,level,mode,check,view_time,route_moves,moves_taken,wrong_turns,first_wrong_step,seconds_walked,score,answer"
    for s in 400:14:2:4 625:16:1:6 833:12:1:8 909:11:0:9 1000:10:0:; do
        score=${s%%:*} rest=${s#*:} moves=${rest%%:*} rest=${rest#*:} wrong=${rest%%:*} first=${rest#*:}
        echo "2026-12-2${wrong}T10:0${wrong}:00,3,normal,walk,30,10,$moves,$wrong,$first,21.5,$score,"
    done
    echo "2026-12-24T11:00:00,3,time,tell,60,10,,,,,,yes"
    echo "2026-12-24T12:00:00,Atrium,normal,tell,30,4,,,,,,no"
} >"$history"
cp "$history" "$dir/original"

case "$case" in
rows)
    cat >"$dir/script.txt" <<SCRIPT
1 wait SettingsButton
60 press CloseButton
90 press ProgressButton
91 wait ProgressRow3
92 wait ProgressRowAtrium
93 wait ProgressChart3Point5
94 wait ProgressChart3Line
95 press ProgressRow3
97 wait ProgressAttempt3_6
98 press ProgressRowAtrium
100 wait ProgressAttemptAtrium_1
101 press ProgressCloseButton
102 press ProgressButton
103 wait ProgressRow3
110 key-press Down
112 key-press Down
114 key-press Return
116 wait ProgressAttemptAtrium_1
120 key-press Escape
121 press SettingsButton
122 wait ViewTime30
123 quit
SCRIPT
    ;;
damaged)
    printf 'not a history\n\001\002\n' >"$history"
    cp "$history" "$dir/damaged"
    cat >"$dir/script.txt" <<SCRIPT
1 wait SettingsButton
60 press CloseButton
90 press ProgressButton
91 wait ProgressEmpty
92 press NoticeCloseButton
93 press ProgressCloseButton
94 press SettingsButton
95 quit
SCRIPT
    ;;
*) echo "unknown case: $case"; exit 2 ;;
esac

status=0
$run "$waymark" --headless --data-dir "$dir/data" --scene menu --script "$dir/script.txt" --frames 20000 "$@" \
    >"$dir/log.txt" 2>&1 || status=$?
fail() { cat "$dir/script.txt" "$dir/log.txt"; echo "$1"; exit 1; }
[ "$status" -eq 0 ] || fail "the game exited with $status"
if [ "$case" = damaged ]; then
    cmp -s "$dir/damaged" "$history.damaged" || fail "the damaged history was not kept aside whole"
    [ ! -e "$history" ] || fail "a new history was written by only looking at it"
else
    cmp -s "$dir/original" "$history" || fail "looking at the history changed it"
fi
