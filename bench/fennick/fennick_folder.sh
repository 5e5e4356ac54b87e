#!/usr/bin/env bash
# bench/fennick/fennick_folder.sh <build folder> <pier.qdm> <folder>
#
# Runs the pier once through the calculation of a build (dravik_calculate)
# and keeps in <folder> the program folder as fennick finds it, for
# fennick_pair.sh: a copy of the build's program folder whose fennick copies
# its working folder, then runs the real one. Exit code 0 when the
# calculation completed and the folder was kept.
set -uo pipefail
if [ $# -ne 3 ]; then
  sed -n '2p' "$0" | sed 's/^# /usage: /' >&2
  exit 2
fi
build="$(cd "$1" && pwd)" || exit 1
pier="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
keep="$(mkdir -p "$(dirname "$3")" && cd "$(dirname "$3")" && pwd)/$(basename "$3")"
[ -f "$pier" ] || { echo "fennick_folder: no pier $2" >&2; exit 1; }
calculate="$build/kelvane/runcontrol/dravik_calculate"
[ -x "$calculate" ] || { echo "fennick_folder: no $calculate: build dravik_calculate" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -a "$build/program" "$work/program" || exit 1
mv "$work/program/fennick" "$work/program/fennick.real" || exit 1
cat >"$work/program/fennick" <<'WRAP'
#!/bin/sh
here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$FENNICK_FOLDER_KEEP" && cp -a . "$FENNICK_FOLDER_KEEP" || exit 1
rm -f "$FENNICK_FOLDER_KEEP/fennick" "$FENNICK_FOLDER_KEEP/fennick.real"
exec "$here/fennick.real"
WRAP
chmod +x "$work/program/fennick"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
if ! FENNICK_FOLDER_KEEP="$keep" "$calculate" "$work/program" "$work/run" "$pier" >"$work/log" 2>&1; then
  echo "fennick_folder: the calculation of $pier failed:" >&2
  tail -n 5 "$work/log" >&2
  exit 1
fi
[ -f "$keep/CAL_FLG" ] || { echo "fennick_folder: fennick did not run" >&2; exit 1; }
echo "$keep: the program folder as fennick finds it for $pier"
