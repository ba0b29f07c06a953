#!/bin/sh
# Confirm rebound to K, headless, by a script alone, in data folders of their own:
#  1. through the page: the settings, Accessibility, Bind_confirm, then K; Settings.csv keeps it;
#  2. restarted on the same folder, the menus are walked to level 1 with K only (the focus shown,
#     Level1 pressed, Normal pressed) and the level is loaded;
#  3. the same keys with Return instead reach nothing: Return no longer presses;
#  4. a Settings.csv written by hand with bind.confirm,K does the same as the page (from the first
#     start, whose tips window K closes as well).
#   bindings-e2e.sh WAYMARK
set -eu
run=${WAYMARK_RUN:-}
waymark=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

play() { # data folder, script, log; the rest: more options
    data=$1 script=$2 log=$3
    shift 3
    status=0
    $run "$waymark" --headless --data-dir "$data" --scene menu --script "$script" --frames 4000 "$@" >"$log" 2>&1 ||
        status=$?
    return $status
}
fail() { cat "$1"; echo "$2"; exit 1; }

cat >"$dir/bind.txt" <<'SCRIPT'
1 wait FirstTimeTips
2 press CloseButton
3 press SettingsButton
4 press AccessibilityButton
5 press Bind_confirm
6 wait BindingWaitPanel
7 key-press K
8 wait BindingsReset
9 quit
SCRIPT
play "$dir/page" "$dir/bind.txt" "$dir/bind.log" || fail "$dir/bind.log" "binding through the page failed"
grep -qx "bind.confirm,K" "$dir/page/Settings.csv" || fail "$dir/page/Settings.csv" "Settings.csv does not keep bind.confirm,K"

# The first K shows the focus, the next presses the focused control (Level1, then Normal).
keys() { # key, whether the first start's tips are closed first
    frame=1
    if [ "$2" = tips ]; then
        echo "1 wait FirstTimeTips"; echo "20 key-press $1"; echo "22 key-press $1"; frame=24
    fi
    echo "$frame wait Level1"
    echo "$((frame + 20)) key-press $1"
    echo "$((frame + 22)) key-press $1"
    echo "$((frame + 24)) wait ModeWindow"
    echo "$((frame + 44)) key-press $1"
    echo "$((frame + 46)) wait StartButton"
    echo "$((frame + 47)) quit"
}
keys K no >"$dir/k.txt"
play "$dir/page" "$dir/k.txt" "$dir/k.log" || fail "$dir/k.log" "K did not walk the menus to level 1"
grep -q "Loaded map name = Level1" "$dir/k.log" || fail "$dir/k.log" "level 1 was not loaded"

keys Return no >"$dir/return.txt"
status=0
play "$dir/page" "$dir/return.txt" "$dir/return.log" --script-wait 200 || status=$?
[ "$status" -eq 3 ] || fail "$dir/return.log" "Return still presses (exit $status, not 3: a wait never reached)"
grep -q "wait ModeWindow" "$dir/return.log" || fail "$dir/return.log" "Return was expected to stop before the mode window"

mkdir -p "$dir/hand"
printf 'bind.confirm,K\n' >"$dir/hand/Settings.csv"
keys K tips >"$dir/hand.txt"
play "$dir/hand" "$dir/hand.txt" "$dir/hand.log" || fail "$dir/hand.log" "K from a written Settings.csv did not reach level 1"
grep -q "Loaded map name = Level1" "$dir/hand.log" || fail "$dir/hand.log" "level 1 was not loaded"
echo "confirm rebound to K: through the page, kept, and by hand"
