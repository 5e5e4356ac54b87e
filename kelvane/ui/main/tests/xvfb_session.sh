# What the real-window tests share, sourced by each: the virtual display and
# the waits for windows and processes. The sourcing script has set $work (a
# scratch folder) and defined fail; start_xvfb sets $xvfb_pid and DISPLAY.

# A free display number, chosen by the server itself and written as a whole
# line once it listens; then the server must answer a client before anything
# is started on it (a busy machine can take seconds for either).
start_xvfb() {
  exec 3> "$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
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
