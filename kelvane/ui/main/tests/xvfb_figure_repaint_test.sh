#!/usr/bin/env bash
# The real kelvane on a virtual X display: a figure redraws on screen as
# soon as its data changes, without a sub-tab switch.
#   xvfb_figure_repaint_test.sh <program folder> <grab tool> <figshots folder>
# On 条件その３ it types a new count of 法線平行方向 pile rows and leaves the
# box (the plan is drawn again for the new rows), keeps a picture of the
# screen, then switches to 条件その２ and back, which draws every figure
# afresh, and keeps a second picture. The plan area of the two pictures must
# be the same, and differ from the plan before the edit. Skipped (77)
# without Xvfb or xdotool.
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
take_arguments program_src grab figshots -- "$@"
begin_session dravik-repaint "kelvane_pid" "kelvane.log"

cp -r "$program_src" "$work/program"
mkdir -p "$work/config" "$work/runtime" "$figshots"
chmod 700 "$work/runtime"

start_xvfb
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"


(cd "$work/program" && exec ./kelvane) > "$work/kelvane.log" 2>&1 &
kelvane_pid=$!
main="$(wait_window "Dravik - 無題" 60)" || fail "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$main")"
timeout 5 xdotool windowfocus --sync "$main" 2>/dev/null || true
sleep 1

# Places in the window, in pixels from its top-left corner (the window is
# laid out in fixed twips; see the page's layout).
SUBTAB2_X=127; SUBTAB_Y=116
SUBTAB3_X=212
COUNT_X=257; COUNT_Y=164
# The two figures of 条件その３ (the pile plan and the block plan).
PLAN_X=392; PLAN_Y=140; PLAN_W=346; PLAN_H=370

click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.7; }
# The plan area of the screen as a PNG.
plan_picture() {
  "$grab" "$1" $((X + PLAN_X)) $((Y + PLAN_Y)) "$PLAN_W" "$PLAN_H" || fail "no picture of the screen"
}

click "$SUBTAB3_X" "$SUBTAB_Y"
plan_picture "$work/before.png"
click "$COUNT_X" "$COUNT_Y"
xdotool key ctrl+a
xdotool type --delay 20 "5"
xdotool key Tab
sleep 1
plan_picture "$work/edited.png"
"$grab" "$figshots/xvfb-repaint-after-edit.png" || fail "no picture of the screen"
click "$SUBTAB2_X" "$SUBTAB_Y"
click "$SUBTAB3_X" "$SUBTAB_Y"
sleep 0.5
plan_picture "$work/switched.png"
"$grab" "$figshots/xvfb-repaint-after-switch.png" || fail "no picture of the screen"

cmp -s "$work/before.png" "$work/switched.png" && fail "the count change did not change the plan"
cmp -s "$work/edited.png" "$work/switched.png" ||
  fail "the plan on screen after the edit is not the plan drawn after a sub-tab switch"
echo "passed"
