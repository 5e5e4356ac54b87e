#!/usr/bin/env bash
# Sets up and builds Dravik, then runs it from its program folder:
#   bash scripts/run.sh [project.qdm]
# With a display the desktop program kelvane starts in build/program (it
# reads no arguments: open a project named here with ファイル - 開く). Without a
# display the calculation chain runs without a window on the project named,
# or on the template NEWFILE.QDM as a new project, in a fresh copy of the
# program folder, and the result files are listed.
set -euo pipefail
project=""
if [ $# -gt 0 ]; then project="$(realpath "$1")"; fi
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Only what runs: the five programs, the viewer, the shipped files and the
# chain without a window. `cmake --build build` builds the rest (tests,
# benchmarks, tools) in the same folder; the test command has folders of its own.
bash scripts/build.sh build --target kelvane sandrix torvane fennick mirolet dravik-viewer support_files \
  dravik_calculate
program="$PWD/build/program"
echo "Program folder: $program"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  if [ -n "$project" ]; then
    echo "kelvane reads no arguments: open $project with ファイル - 開く."
  fi
  echo "Starting kelvane in $program"
  cd "$program" && exec ./kelvane
fi
echo "No display: running the calculation without a window instead."

run="$(mktemp -d "${TMPDIR:-/tmp}/dravik-run.XXXXXX")"
echo "Calculating ${project:-NEWFILE.QDM (new project)} in $run/program"
exec build/kelvane/runcontrol/dravik_calculate "$program" "$run/program" ${project:+"$project"}
