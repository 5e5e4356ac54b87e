#!/usr/bin/env bash
# The real kelvane on a virtual X display: a box refusing a cell of the
# load-combination window belongs to that window, not to the main window
# behind it (the window system keeps a box over the window it is transient
# for, and raises that one with it):
#   xvfb_box_owner_test.sh <program folder> <grab tool> <figshots folder>
# With the template, on 条件その４ it opens 荷重の組み合わせ, types "x" into
# 床版 Case-3 上載荷重 and Return, and checks that the input-error box is
# transient for the combination window; after OK the combination window is
# still the one under the pointer over its grid, and a second "x" there is
# refused again. Skipped (77) without Xvfb, xdotool or xprop.
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
take_arguments program_src grab figshots -- "$@"
command -v xprop >/dev/null || { echo "no xprop: skipped"; exit 77; }
begin_session dravik-xvfb-box-owner "app_pid" "app.log"

mkdir -p "$work/program" "$work/config" "$work/runtime" "$figshots"
chmod 700 "$work/runtime"
for f in kelvane SYSVER.DAT ZPr_Hoko Kt_s_jpn.kui NEWFILE.QDM; do
  cp "$program_src/$f" "$work/program/" || fail "no $f in the program folder"
done
mkdir -p "$work/program/DATA" "$work/program/TKDATA"

start_xvfb
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"

# Clicks at ($2, $3) inside window $1.
click_at() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
  sleep 0.5
}
# The window a box is transient for, as a number.
transient_for() {
  local id
  id="$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-fA-F]*\).*/\1/p')"
  [ -n "$id" ] && echo $((id))
}

(cd "$work/program" && exec ./kelvane) > "$work/app.log" 2>&1 &
app_pid=$!
main="$(wait_window "Dravik - 無題" 60)" || fail "the main window did not appear"
sleep 1

# Places in pixels from the top-left corner of their window (the layouts are
# fixed in twips): the sub-tab 条件その４ and its button 荷重の組み合わせ; in
# the combination window the cell 床版 Case-3 上載荷重 and, below the grids,
# a free place of the window.
tab4_x=297; tab4_y=114
combi_x=602; combi_y=532
cell_x=376; cell_y=115
free_x=500; free_y=200

click_at "$main" "$tab4_x" "$tab4_y"
sleep 1
click_at "$main" "$combi_x" "$combi_y"
combination="$(wait_window "荷重の組み合わせ" 20)" || fail "the combination window did not appear"
sleep 1

refuse_x() {
  click_at "$combination" "$cell_x" "$cell_y"
  xdotool type --delay 50 "x"
  xdotool key Return
  wait_window "入力値エラー" 10
}
box="$(refuse_x)" || fail "no box refused the text in the combination cell"
sleep 0.5
"$grab" "$figshots/xvfb-combination-cell-refused.png" || fail "no picture of the screen"
owner="$(transient_for "$box")"
[ "$owner" = "$combination" ] ||
  fail "the box belongs to window ${owner:-none}, not to the combination window $combination (main window $main)"

timeout 5 xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
deadline=$((SECONDS + 10))
while [ -n "$(xdotool search --onlyvisible --name '^入力値エラー$' 2>/dev/null)" ]; do
  [ $SECONDS -ge $deadline ] && fail "the box did not close"
  sleep 0.2
done
sleep 1
# The combination window is still the one a click over it reaches.
eval "$(xdotool getwindowgeometry --shell "$combination")"
xdotool mousemove $((X + free_x)) $((Y + free_y))
sleep 0.3
eval "$(xdotool getmouselocation --shell)"
[ "$WINDOW" = "$combination" ] || fail "window $WINDOW is in front of the combination window after the box"
box="$(refuse_x)" || fail "a second text in the cell was not refused"
[ "$(transient_for "$box")" = "$combination" ] || fail "the second box does not belong to the combination window"
timeout 5 xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
echo "passed"
