#!/bin/sh
# The head-mounted viewer's settings page, headless, by a script alone, in a data folder of its own:
#  1. in the menu room a steady look at AccessibilityButton opens the page; looks at TextSizeLargest,
#     ReduceMotion and HoldToPauseMore choose them, AccessibilityBack closes the page (the levels are
#     back); Settings.csv keeps text_size,largest, reduce_motion,on and hold_to_pause,3.5;
#  2. restarted on the same folder, the page opens again with its layout whole in the eye's view at
#     the largest text; the chosen TextSizeLargest takes no look (a long one keeps the file as it
#     was), and Escape closes the page.
#   viewer-settings-e2e.sh WAYMARK
set -eu
run=${WAYMARK_RUN:-}
waymark=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
data="$dir/data"

play() { # script, log
    status=0
    $run "$waymark" --headless --viewer --data-dir "$data" --scene menu --script "$1" --frames 3000 >"$2" 2>&1 ||
        status=$?
    return $status
}
fail() { cat "$1"; echo "$2"; exit 1; }

# A look fills a button in two seconds: each look is held a little longer.
cat >"$dir/choose.txt" <<'SCRIPT'
1 gaze AccessibilityButton
2 wait AccessibilityTitle
3 gaze TextSizeLargest
140 gaze ReduceMotion
280 gaze HoldToPauseMore
420 gaze AccessibilityBack
421 wait Level3
422 quit
SCRIPT
play "$dir/choose.txt" "$dir/choose.log" || fail "$dir/choose.log" "choosing on the viewer's page failed"
for row in text_size,largest reduce_motion,on hold_to_pause,3.5; do
    grep -qx "$row" "$data/Settings.csv" || fail "$data/Settings.csv" "Settings.csv does not keep $row"
done

cat >"$dir/again.txt" <<'SCRIPT'
1 gaze AccessibilityButton
2 wait AccessibilityTitle
3 gaze ViewerSettings
4 check-layout
5 gaze TextSizeLargest
145 key-press Escape
146 wait Level3
147 quit
SCRIPT
play "$dir/again.txt" "$dir/again.log" || fail "$dir/again.log" "the page did not open again whole"
grep -qx "text_size,largest" "$data/Settings.csv" || fail "$data/Settings.csv" "a look at the chosen size changed it"
echo "the viewer's page: chosen by looks, kept, shown again"
