#!/usr/bin/env bash
# The real kelvane on a virtual X display: a spacing typed into the pile
# grid of 条件その３ is an edit that the save question guards.
#   xvfb_save_question_test.sh <program folder> <grab tool> <figshots folder>
# It opens the template NEWFILE.QDM as a project through ファイル - 開く, and
# on 条件その３ types 7 over the 6.000 of row 2 of the 法線平行方向 grid (row 3
# becomes 5.000 and the plan is drawn again). Then
# - ファイル - 開く asks the save question before any dialog (ｷｬﾝｾﾙ);
# - with the page left for 上部工 and shown again, 終了 asks it (ｷｬﾝｾﾙ);
# - after 上書き保存 the saved file holds the new positions, and 終了 ends
#   the program without a question.
# Skipped (77) without Xvfb or xdotool.
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
take_arguments program_src grab figshots -- "$@"
begin_session dravik-xvfb-save-question "app_pid" "app.log"

mkdir -p "$work/program" "$work/jobs" "$work/config" "$work/runtime" "$figshots"
chmod 700 "$work/runtime"
for f in kelvane SYSVER.DAT ZPr_Hoko Kt_s_jpn.kui NEWFILE.QDM; do
  cp "$program_src/$f" "$work/program/" || fail "no $f in the program folder"
done
mkdir -p "$work/program/DATA" "$work/program/TKDATA"
cp "$program_src/NEWFILE.QDM" "$work/jobs/template.qdm"

start_xvfb
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"

menu_key() {  # the menu of $2 (alt key) of window $1, then item key $3
  timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || true
  sleep 0.3
  xdotool key "$2"
  sleep 1
  xdotool key "$3"
}
click_at() {  # a click at ($2, $3) inside window $1
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
  sleep 0.5
}
# The save question of the program (caption 保存確認), waiting up to $1 s.
save_question() { wait_window "保存確認" "$1"; }
# Answers the box $1 with ｷｬﾝｾﾙ (Escape) and waits until it is gone.
cancel_box() {
  timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key Escape
  local deadline=$((SECONDS + 10))
  while [ -n "$(xdotool search --onlyvisible --name '^保存確認$' 2>/dev/null)" ]; do
    [ $SECONDS -ge $deadline ] && fail "the save question did not close"
    sleep 0.2
  done
  sleep 0.5
}

(cd "$work/program" && exec ./kelvane) > "$work/app.log" 2>&1 &
app_pid=$!
main="$(wait_window "Dravik - 無題" 60)" || fail "the main window did not appear"
dialog=""
for attempt in 1 2 3; do
  menu_key "$main" alt+f o
  dialog="$(wait_window "ファイルを開く" 20)" && break
  xdotool key Escape
done
[ -n "$dialog" ] || fail "the open dialog did not appear"
timeout 5 xdotool windowfocus --sync "$dialog" 2>/dev/null || true
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 5 "$work/jobs/template.qdm"
xdotool key Return
wait_window "Dravik - template" 30 > /dev/null || fail "the template did not open as a project"
sleep 1

# Places inside the main window, in pixels from its top-left corner (the
# layout is fixed in twips): the sub-tab 条件その３ and the spacing of row 2
# of the 法線平行方向 grid.
tab3_x=212; tab3_y=113
row2_x=120; row2_y=239

click_at "$main" "$tab3_x" "$tab3_y"
sleep 1
# A click on the cell, and 7 typed: the key opens the cell's editor with it;
# Return writes the spacing.
click_at "$main" "$row2_x" "$row2_y"
xdotool type --delay 50 "7"
xdotool key Return
sleep 1
"$grab" "$figshots/xvfb-spacing-typed.png" || fail "no picture of the screen"

# ファイル - 開く asks before its dialog.
menu_key "$main" alt+f o
box="$(save_question 10)" || fail "ファイル - 開く asked no save question after the spacing was typed"
cancel_box "$box"
[ -z "$(xdotool search --onlyvisible --name '^ファイルを開く$' 2>/dev/null)" ] || fail "the open dialog followed ｷｬﾝｾﾙ"

# 上部工 and back to 基本条件, then 終了.
menu_key "$main" alt+i b
sleep 1
menu_key "$main" alt+i a
sleep 1
menu_key "$main" alt+f x
box="$(save_question 10)" || {
  kill -0 "$app_pid" 2>/dev/null || { app_pid=""; fail "終了 ended the program without the save question"; }
  fail "終了 asked no save question"
}
cancel_box "$box"
kill -0 "$app_pid" 2>/dev/null || { app_pid=""; fail "ｷｬﾝｾﾙ did not keep the program"; }

# 上書き保存: the file holds the new positions, and 終了 asks nothing.
menu_key "$main" alt+f s
sleep 2
# The file holds positions from the block edge: 1.500, 7.500, 13.500 become
# 1.500, 8.500, 13.500 (row 2 moved by the spacing typed, row 3 kept).
rows="$(iconv -f CP932 -t UTF-8 "$work/jobs/template.qdm" | tr -d '\r' | grep -A3 '^\$法線平行方向の杭間隔' | tail -n 3 | tr -s ' ' | tr '\n' ' ')"
[ "$rows" = " 1.500  8.500  13.500 " ] || [ "$rows" = " 1.500 8.500 13.500 " ] ||
  fail "the saved project holds the rows [$rows], not 1.500 8.500 13.500"
end_by_menu "$main" "$app_pid"
app_pid=""
echo "passed"
