#!/usr/bin/env bash
# Sets up, builds and starts Dravik from its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
program="$PWD/build/program"
echo "Program folder: $program"
ls "$program"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  cd "$program" && exec ./kelvane
fi
echo "No display: the desktop program is not started. The batch programs are in $program."
