#!/usr/bin/env bash
# The real kelvane on a virtual X display, checking what a mouse and keys see
# of refused input and of a cancelled Open:
#   xvfb_input_test.sh <program folder> <examples folder> <grab tool> <figshots folder>
# It opens examples/inclined_piles_crane.qdm through ファイル - 開く, then
# - on 条件その３ keeps a picture of the pile-position grids, cancels a second
#   ファイル - 開く and checks that the grids show the same pixels;
# - on 土質条件 clicks the N値 cell of layer 1, types "abc" and Return, and
#   checks that the system's box appears and that the cell shows what it
#   showed before;
# - on 上部工 - 床版・梁 empties layer 1 of the upper bar counts (two layers of
#   8) with a double click, Ctrl+A, BackSpace and Return, answers はい to the
#   question, saves the project with 名前を付けて保存 and checks that the file
#   lost that one layer and nothing else (the question box takes the
#   activation from the main window while the key handler runs, which the
#   offscreen platform does not do);
# then ends the program with 終了 after answering いいえ to any save question.
# Skipped (77) without Xvfb or xdotool.
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
take_arguments program_src examples grab figshots -- "$@"
begin_session dravik-xvfb-input "app_pid" "app.log"

mkdir -p "$work/program" "$work/jobs" "$work/config" "$work/runtime" "$figshots"
chmod 700 "$work/runtime"
for f in kelvane SYSVER.DAT ZPr_Hoko Kt_s_jpn.kui NEWFILE.QDM; do
  cp "$program_src/$f" "$work/program/" || fail "no $f in the program folder"
done
mkdir -p "$work/program/DATA" "$work/program/TKDATA"
cp "$examples/inclined_piles_crane.qdm" "$work/jobs/"

start_xvfb
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"

menu_key() {  # the menu of $2 (alt key) of window $1, then item key $3
  timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || true
  sleep 0.3
  xdotool key "$2"
  sleep 1
  xdotool key "$3"
}
# Clicks at ($2, $3) inside the client area of window $1.
click_at() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
  sleep 0.5
}
# Grabs the part ($2, $3, $4 × $5) of window $1 into file $6.
grab_part() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  "$grab" "$6" $((X + $2)) $((Y + $3)) "$4" "$5"
}
open_dialog() {
  local dialog=""
  for attempt in 1 2 3; do
    menu_key "$1" alt+f o
    dialog="$(wait_window "ファイルを開く" 20)" && break
    xdotool key Escape
  done
  [ -n "$dialog" ] || return 1
  timeout 5 xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  sleep 0.5
  echo "$dialog"
}

(cd "$work/program" && exec ./kelvane) > "$work/app.log" 2>&1 &
app_pid=$!
main="$(wait_window "Dravik - 無題" 60)" || fail "the main window did not appear"
open_dialog "$main" > /dev/null || fail "the open dialog did not appear"
xdotool key ctrl+a
xdotool type --delay 5 "$work/jobs/inclined_piles_crane.qdm"
xdotool key Return
wait_window "Dravik - inclined_piles_crane" 30 > /dev/null || fail "the project did not open"
sleep 1

# Places inside the main window, in pixels from its top-left corner (the
# window's layout is fixed in twips): the sub-tab 条件その３ of page 1, the
# pile-position grids on it, and the N値 cell of layer 1 on 土質条件.
tab3_x=212; tab3_y=113
grids_x=20; grids_y=195; grids_w=330; grids_h=135
ncell_x=370; ncell_y=183
other_x=490; other_y=199  # 変形係数 of layer 2
# The sub-tab 床版・梁 of 上部工 and the upper bar count of layer 1 on it; the
# line of the example that counts the layers of the beams checked.
slabtab_x=123; slabtab_y=114
layer1_x=543; layer1_y=208
layers_line=114

# 条件その３: the grids keep their pixels over a cancelled ファイル - 開く.
click_at "$main" "$tab3_x" "$tab3_y"
sleep 1
"$grab" "$figshots/xvfb-pile-rows-before-open.png" || fail "no picture of the screen"
grab_part "$main" "$grids_x" "$grids_y" "$grids_w" "$grids_h" "$work/grids-before.png" || fail "no picture of the grids"
dialog="$(open_dialog "$main")" || fail "the second open dialog did not appear"
xdotool key Escape
deadline=$((SECONDS + 15))
while [ -n "$(xdotool search --onlyvisible --name '^ファイルを開く$' 2>/dev/null)" ]; do
  [ $SECONDS -ge $deadline ] && fail "the open dialog did not close"
  sleep 0.2
done
sleep 1
# The Open goes back to 条件その１ whatever it did.
click_at "$main" "$tab3_x" "$tab3_y"
sleep 1
"$grab" "$figshots/xvfb-pile-rows-after-cancelled-open.png" || fail "no picture of the screen"
grab_part "$main" "$grids_x" "$grids_y" "$grids_w" "$grids_h" "$work/grids-after.png" || fail "no picture of the grids"
cmp -s "$work/grids-before.png" "$work/grids-after.png" || fail "the pile-position grids changed after a cancelled Open"

# 土質条件: letters in the N値 cell are refused with the input-error box.
menu_key "$main" alt+i d
sleep 1
# The cell is pictured while another cell is the current one, before and after.
click_at "$main" "$other_x" "$other_y"
grab_part "$main" "$((ncell_x - 25))" "$((ncell_y - 6))" 50 12 "$work/n-before.png" || fail "no picture of the N cell"
click_at "$main" "$ncell_x" "$ncell_y"
xdotool type --delay 50 "abc"
xdotool key Return
box="$(wait_window "入力値エラー" 10)" || fail "no box refused the letters in the N cell"
sleep 0.5
"$grab" "$figshots/xvfb-soil-n-refused.png" || fail "no picture of the screen"
timeout 5 xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
sleep 1
click_at "$main" "$other_x" "$other_y"
grab_part "$main" "$((ncell_x - 25))" "$((ncell_y - 6))" 50 12 "$work/n-after.png" || fail "no picture of the N cell"
cmp -s "$work/n-before.png" "$work/n-after.png" || fail "the N cell changed after the refused letters"

# 上部工 - 床版・梁: layer 1 of the upper bars emptied and taken out.
menu_key "$main" alt+i b
sleep 1
click_at "$main" "$slabtab_x" "$slabtab_y"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + layer1_x)) $((Y + layer1_y)) click --repeat 2 --delay 80 1
sleep 0.5
xdotool key ctrl+a BackSpace Return
box="$(wait_window "データの削除" 10)" || fail "no question before the layer was taken out"
sleep 0.5
timeout 5 xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key alt+y
sleep 1
"$grab" "$figshots/xvfb-bar-layer-removed.png" || fail "no picture of the screen"
menu_key "$main" alt+f a
dialog="$(wait_window "名前を付けて保存" 20)" || fail "the save dialog did not appear"
timeout 5 xdotool windowfocus --sync "$dialog" 2>/dev/null || true
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 5 "$work/jobs/one-layer-less.qdm"
xdotool key Return
wait_window "Dravik - one-layer-less" 30 > /dev/null || fail "the project was not saved"
# The example's upper layers "2 2 0" of the beams checked become "1 2 0", and
# one of the four lines of 8 bars goes; every other line stays.
LC_ALL=C awk -v line="$layers_line" 'NR == line { print "          1          2          0\r"; next } NR == line + 1 { next } { print }' \
  "$examples/inclined_piles_crane.qdm" > "$work/expected.qdm"
cmp -s "$work/expected.qdm" "$work/jobs/one-layer-less.qdm" ||
  fail "the saved file does not hold exactly one upper layer less: $(diff <(tr -d '\r' < "$work/expected.qdm") <(tr -d '\r' < "$work/jobs/one-layer-less.qdm") | head -n 8)"

ended=0
for attempt in 1 2 3; do
  menu_key "$main" alt+f x
  sleep 1
  question="$(xdotool search --onlyvisible --name '^Dravik$' 2>/dev/null | head -n1)"
  if [ -n "$question" ]; then
    timeout 5 xdotool windowfocus --sync "$question" 2>/dev/null || true
    xdotool key n
  fi
  if wait_exit "$app_pid" 20; then ended=1; break; fi
  xdotool key Escape
done
[ "$ended" = 1 ] || fail "終了 did not end the program"
app_pid=""
echo "passed"
