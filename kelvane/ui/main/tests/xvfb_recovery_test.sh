#!/usr/bin/env bash
# The real kelvane on a virtual X display, ended abruptly during a run and
# started again, driven as an engineer would:
#   xvfb_recovery_test.sh <program folder> <examples folder> <grab tool> <figshots folder>
# It opens DATA/P1.qdm through ファイル - 開く and runs 計算 - 実行 with a frame
# program that hangs in the calculation pass; while it hangs, kelvane is
# killed (SIGKILL, as a crash ends it). Started again, kelvane shows the box
# that says what it put back (kept as a picture) before its main window. The
# engineer then opens DATA/P1.qdm and saves it as the new project
# DATA/P2.qdm (名前を付けて保存), opens another pier and saves it over
# DATA/P1.qdm (はい to the question), and runs 計算 - 実行: both project
# files keep the bytes they were saved with, the run's results of P1 are
# new, and its results window opens. Skipped (77) without Xvfb or xdotool.
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
take_arguments program_src examples grab figshots -- "$@"
begin_session dravik-xvfb-recovery "first_pid second_pid hang_pid" "first.log second.log"

program="$work/program"
cp -r "$program_src" "$program"
rm -f "$program/WIN_HVT.chm"
cp "$examples/two_vehicles_influence.qdm" "$program/DATA/P1.qdm"
mkdir -p "$work/jobs" "$work/config" "$work/runtime" "$figshots"
chmod 700 "$work/runtime"
cp "$examples/inclined_piles_crane.qdm" "$work/jobs/"
# The frame program hangs in the calculation pass (CAL_FLG status 0) while
# the file "hang" is there, its process number in "hanging".
mv "$program/torvane" "$program/torvane.real"
cat > "$program/torvane" <<WRAPPER
#!/bin/sh
if [ -e "$work/hang" ] && [ "\$(head -n 1 CAL_FLG | tr -d ' \\r')" = 0 ]; then
  echo \$\$ > "$work/hanging"
  exec sleep 600
fi
exec "\$(dirname "\$0")/torvane.real" "\$@"
WRAPPER
chmod +x "$program/torvane"

start_xvfb
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"

# Types a path into the file dialog the File menu item of `key` opens.
file_dialog() {
  local main="$1" key="$2" title="$3" path="$4" dialog="" attempt
  for attempt in 1 2 3; do
    file_menu "$main" "$key"
    dialog="$(wait_window "$title" 20)" && break
    xdotool key Escape
  done
  [ -n "$dialog" ] || fail "the dialog $title did not appear"
  timeout 5 xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 5 "$path"
  xdotool key Return
}

# The first copy: P1 opened, the calculation cut in its frame analysis.
(cd "$program" && exec ./kelvane) > "$work/first.log" 2>&1 &
first_pid=$!
main="$(wait_window "Dravik - 無題" 60)" || fail "the main window did not appear"
file_dialog "$main" o "ファイルを開く" "$program/DATA/P1.qdm"
wait_window "Dravik - P1" 30 > /dev/null || fail "P1 did not open"
touch "$work/hang"
calculate_by_keyboard "$main"
deadline=$((SECONDS + 120))
until [ -s "$work/hanging" ]; do
  [ $SECONDS -ge $deadline ] && fail "the frame analysis of the calculation pass did not start"
  sleep 0.2
done
hang_pid="$(cat "$work/hanging")"
[ -d "$program/.kelvane-run" ] || fail "no kept files while the run lasts"
kill -KILL "$first_pid"
wait "$first_pid" 2>/dev/null
first_pid=""
kill "$hang_pid" 2>/dev/null
hang_pid=""
rm -f "$work/hang"
[ -d "$program/.kelvane-run" ] || fail "the killed run left no kept files"
ls "$program"/DATA/P1.sb? > /dev/null 2>&1 || fail "the cut run had written no slab check file"

# Started again: the box says what was put back, before the main window.
(cd "$program" && exec ./kelvane) > "$work/second.log" 2>&1 &
second_pid=$!
box="$(wait_window "確認" 60)" || fail "no box after the start that followed the crash"
sleep 0.5
"$grab" "$figshots/xvfb-recovery-box.png" || fail "no picture of the box"
[ -z "$(xdotool search --onlyvisible --name '^Dravik - ' 2>/dev/null)" ] || fail "the main window was there before the box"
[ -d "$program/.kelvane-run" ] && fail "the kept files are still there"
ls "$program"/DATA/P1.sb? > /dev/null 2>&1 && fail "the cut run's slab check file is still there"
timeout 5 xdotool windowfocus --sync "$box" 2>/dev/null || true
sleep 0.3
xdotool key Return
main="$(wait_window "Dravik - 無題" 60)" || fail "the main window did not appear after the box"

# A new project saved as DATA/P2.qdm, another pier saved over DATA/P1.qdm.
file_dialog "$main" o "ファイルを開く" "$program/DATA/P1.qdm"
wait_window "Dravik - P1" 30 > /dev/null || fail "P1 did not open again"
file_dialog "$main" a "名前を付けて保存" "$program/DATA/P2.qdm"
wait_window "Dravik - P2" 30 > /dev/null || fail "P2 was not saved"
cp "$program/DATA/P2.qdm" "$work/P2.saved"
file_dialog "$main" o "ファイルを開く" "$work/jobs/inclined_piles_crane.qdm"
wait_window "Dravik - inclined_piles_crane" 30 > /dev/null || fail "the other pier did not open"
file_dialog "$main" a "名前を付けて保存" "$program/DATA/P1.qdm"
question="$(wait_window "CHECK" 20)" || fail "no question before saving over P1"
timeout 5 xdotool windowfocus --sync "$question" 2>/dev/null || true
sleep 0.3
xdotool key Return
wait_window "Dravik - P1" 30 > /dev/null || fail "P1 was not saved over"
cp "$program/DATA/P1.qdm" "$work/P1.saved"
cmp -s "$work/P1.saved" "$work/P2.saved" && fail "P1 saved over holds the bytes of P2"

calculate_by_keyboard "$main"
results="$(wait_window "計算結果" 180)" || fail "no results window after the calculation"
sleep 1
"$grab" "$figshots/xvfb-recovery-results.png" || fail "no picture of the results window"
cmp -s "$program/DATA/P1.qdm" "$work/P1.saved" || fail "DATA/P1.qdm is not as it was saved"
cmp -s "$program/DATA/P2.qdm" "$work/P2.saved" || fail "DATA/P2.qdm is not as it was saved"
# The results are those of this run, made after P1 was saved over.
slab="$(ls "$program"/DATA/P1.sb? 2>/dev/null | head -n1)"
[ -n "$slab" ] || fail "no slab check file of P1"
[ "$slab" -nt "$work/P1.saved" ] || fail "the slab check file of P1 is older than the run"
[ -d "$program/.kelvane-run" ] && fail "the run left its kept files"
close_results_window "$results"
end_by_menu "$main" "$second_pid"
second_pid=""
echo "passed"
