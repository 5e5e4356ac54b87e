#!/usr/bin/env bash
# The real kelvane on a virtual X display, driven as an engineer would:
#   xvfb_main_window_test.sh <program folder> <examples folder> <grab tool> <figshots folder>
# It opens examples/two_vehicles_influence.qdm through ファイル - 開く, keeps a
# picture of the screen, starts a second copy (which shows its ロードエラー
# box and ends after Return), runs the calculation by keyboard (計算 - 実行)
# with a slab program that waits 3 s before it works, keeps a picture while
# the message window shows, waits for the chain to end, closes the results
# window it opens, then ends the first copy with 終了 (exit code 0, no
# question). Skipped (77) without Xvfb or
# xdotool.
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
take_arguments program_src examples grab figshots -- "$@"
begin_session dravik-xvfb "second_pid first_pid" "first.log second.log"

cp -r "$program_src" "$work/program"
rm -f "$work/program/WIN_HVT.chm"
# The slab program waits 3 s and then runs, so that the message window stays
# long enough to be seen.
mv "$work/program/sandrix" "$work/program/sandrix.real"
cat > "$work/program/sandrix" <<'WRAPPER'
#!/bin/sh
sleep 3
exec "$(dirname "$0")/sandrix.real" "$@"
WRAPPER
chmod +x "$work/program/sandrix"
mkdir -p "$work/jobs" "$work/config" "$work/runtime" "$figshots"
chmod 700 "$work/runtime"
cp "$examples/two_vehicles_influence.qdm" "$work/jobs/"

start_xvfb
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"

(cd "$work/program" && exec ./kelvane) > "$work/first.log" 2>&1 &
first_pid=$!
main="$(wait_window "Dravik - 無題" 60)" || fail "the main window did not appear"

# A busy machine may open the menu late: try again after Escape.
dialog=""
for attempt in 1 2 3; do
  file_menu "$main" o
  dialog="$(wait_window "ファイルを開く" 20)" && break
  xdotool key Escape
done
[ -n "$dialog" ] || fail "the open dialog did not appear"
timeout 5 xdotool windowfocus --sync "$dialog" 2>/dev/null || true
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 5 "$work/jobs/two_vehicles_influence.qdm"
xdotool key Return
wait_window "Dravik - two_vehicles_influence" 30 > /dev/null || fail "the project did not open"
sleep 0.5
"$grab" "$figshots/xvfb-main-window.png" || fail "no picture of the screen"

(cd "$work/program" && exec ./kelvane) > "$work/second.log" 2>&1 &
second_pid=$!
box="$(wait_window "ロードエラー" 60)" || fail "the second copy showed no ロードエラー box"
timeout 5 xdotool windowfocus --sync "$box" 2>/dev/null || true
sleep 0.3
xdotool key Return
wait_exit "$second_pid" 30 || fail "the second copy did not end"
second_pid=""

# 計算 - 実行 by keyboard: the message window (caption "Dravik") shows over
# the disabled main window while the influence-line pass runs.
calculate_by_keyboard "$main"
sleep 0.5
"$grab" "$figshots/xvfb-run-window.png" || fail "no picture of the screen during the run"
# The chain has ended when the slab and beam check files of the project are
# in DATA and the message window has closed.
deadline=$((SECONDS + 120))
until ls "$work/program/DATA/two_vehicles_influence".sb? > /dev/null 2>&1 &&
      ls "$work/program/DATA/two_vehicles_influence".H[TH]? > /dev/null 2>&1 &&
      [ -z "$(xdotool search --onlyvisible --name '^Dravik$' 2>/dev/null)" ]; do
  if [ $SECONDS -ge $deadline ]; then
    ls "$work/program" "$work/program/DATA"
    cat "$work/first.log"
    fail "the calculation did not end"
  fi
  sleep 0.5
done
# A calculation that succeeds opens the results window over the disabled
# main window; the engineer closes it with its close box.
results="$(wait_window "計算結果" 30)" || { cat "$work/first.log"; fail "no results window after the calculation"; }
sleep 1
"$grab" "$figshots/xvfb-results-window.png" || fail "no picture of the results window"
close_results_window "$results"
end_by_menu "$main" "$first_pid"
first_pid=""
echo "passed"
