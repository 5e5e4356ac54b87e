#!/usr/bin/env bash
# Sets up and builds Dravik, then runs it from its program folder:
#   bash scripts/run.sh [project.qdm]
# With a display the desktop program starts. Without one (and until the
# desktop program has its windows) the calculation chain runs without a
# window on the project named, or on the template NEWFILE.QDM as a new
# project, in a fresh copy of the program folder, and the result files are
# listed.
set -euo pipefail
project=""
if [ $# -gt 0 ]; then project="$(realpath "$1")"; fi
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
program="$PWD/build/program"
echo "Program folder: $program"

# The desktop program's windows are not built yet; set to 1 once they are.
windows_ready=0
if [ "$windows_ready" = 1 ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  cd "$program" && exec ./kelvane
fi
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  echo "The desktop program has no windows yet: running the calculation without a window instead."
fi

run="$(mktemp -d "${TMPDIR:-/tmp}/dravik-run.XXXXXX")"
echo "Calculating ${project:-NEWFILE.QDM (new project)} in $run/program"
exec build/kelvane/runcontrol/dravik_calculate "$program" "$run/program" ${project:+"$project"}
