# What the real-window tests share, sourced by each: the arguments, the
# scratch folder and the clean-up, the virtual display and the waits for
# windows and processes. begin_session sets $work (a scratch folder) and
# defines fail; start_xvfb sets $xvfb_pid and DISPLAY.

# The script's arguments into the variables named before "--", in order:
#   take_arguments program_src grab figshots -- "$@"
# A call with another number of arguments prints the usage and ends (2).
take_arguments() {
  local names=() name
  while [ "$1" != "--" ]; do names+=("$1"); shift; done
  shift
  if [ $# -ne ${#names[@]} ]; then
    echo "usage: $(basename "$0") ${names[*]}"
    exit 2
  fi
  for name in "${names[@]}"; do printf -v "$name" '%s' "$1"; shift; done
}

# Skipped (77) without Xvfb or xdotool. Then $work, a fresh scratch folder
# named after $1, removed at the end together with the processes whose ids
# the variables named in $2 hold (set empty here; ended in that order, Xvfb
# last). fail prints the last 40 lines of each log of $work named in $3 and
# ends the test.
begin_session() {
  command -v Xvfb >/dev/null || { echo "no Xvfb: skipped"; exit 77; }
  command -v xdotool >/dev/null || { echo "no xdotool: skipped"; exit 77; }
  work="$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")"
  session_pids="$2 xvfb_pid"
  session_logs="$3"
  local name
  for name in $session_pids; do printf -v "$name" '%s' ""; done
  trap end_session EXIT
}
end_session() {
  local name
  for name in $session_pids; do [ -n "${!name}" ] && kill "${!name}" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
fail() {
  echo "FAIL: $*"
  local log
  for log in $session_logs; do
    [ -s "$work/$log" ] && { echo "--- $log"; tail -n 40 "$work/$log"; }
  done
  exit 1
}

# A free display number, chosen by the server itself and written as a whole
# line once it listens; then the server must answer a client before anything
# is started on it (a busy machine can take seconds for either). Without
# -noreset the server starts afresh each time its last client leaves, and a
# client that connects meanwhile is turned away: the program, started just
# after the check's client left, then could not open the display.
start_xvfb() {
  exec 3> "$work/display"
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  local deadline=$((SECONDS + 30))
  until [ "$(wc -l < "$work/display")" -ge 1 ]; do
    kill -0 "$xvfb_pid" 2>/dev/null || xvfb_fail "Xvfb ended before it chose a display"
    [ $SECONDS -lt $deadline ] || xvfb_fail "Xvfb chose no display within 30 s"
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$work/display")"
  until xdotool getdisplaygeometry >/dev/null 2>&1; do
    kill -0 "$xvfb_pid" 2>/dev/null || xvfb_fail "Xvfb on $DISPLAY ended before it answered"
    [ $SECONDS -lt $deadline ] || xvfb_fail "Xvfb on $DISPLAY did not answer within 30 s"
    sleep 0.1
  done
}
xvfb_fail() {
  echo "--- xvfb.log"
  cat "$work/xvfb.log"
  fail "$*"
}

# The visible window whose title is exactly $1, waiting up to $2 seconds.
wait_window() {
  local deadline=$((SECONDS + $2)) id
  while [ $SECONDS -lt $deadline ]; do
    id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}

# Waits up to $2 seconds for process $1 to end; its exit code in $exit_code.
wait_exit() {
  local deadline=$((SECONDS + $2))
  while [ $SECONDS -lt $deadline ]; do
    if ! kill -0 "$1" 2>/dev/null; then wait "$1"; exit_code=$?; return 0; fi
    sleep 0.2
  done
  return 1
}

# Opens the File menu of the window `id` by a click on its title, then
# chooses an item by its key.
file_menu() {
  local id="$1" key="$2" X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$id")"
  timeout 5 xdotool windowfocus --sync "$id" 2>/dev/null || true
  xdotool mousemove $((X + 30)) $((Y + 10)) click 1
  sleep 1
  xdotool key "$key"
}

# Closes the results window `id` by its close box and waits until it is gone.
close_results_window() {
  python3 "$(dirname "${BASH_SOURCE[0]}")/close_window.py" "$1" || fail "cannot ask the results window to close"
  local deadline=$((SECONDS + 15))
  while [ -n "$(xdotool search --onlyvisible --name '^計算結果$' 2>/dev/null)" ]; do
    [ $SECONDS -ge $deadline ] && fail "the results window did not close"
    sleep 0.2
  done
  sleep 1
}

# Ends the copy of process `pid` by 終了 of its main window `main`: with no
# question, exit code 0.
end_by_menu() {
  local main="$1" pid="$2" ended=0 attempt
  for attempt in 1 2 3; do
    file_menu "$main" x
    if wait_exit "$pid" 20; then ended=1; break; fi
    xdotool key Escape
  done
  [ "$ended" = 1 ] || fail "終了 did not end the program (a question?)"
  [ "$exit_code" = 0 ] || fail "exit code $exit_code"
}

# 計算 - 実行 of the main window `main` by keyboard; waits for the message
# window (caption "Dravik") that shows over it while the run lasts.
calculate_by_keyboard() {
  local main="$1" message="" attempt
  for attempt in 1 2 3; do
    timeout 5 xdotool windowfocus --sync "$main" 2>/dev/null || true
    sleep 0.3
    xdotool key alt+c
    sleep 1
    xdotool key s
    message="$(wait_window "Dravik" 10)" && break
    xdotool key Escape
  done
  [ -n "$message" ] || fail "no message window for the calculation"
}
