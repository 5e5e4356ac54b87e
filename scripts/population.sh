#!/usr/bin/env bash
# scripts/population.sh [-n piers] [-f first] [-j jobs] [-k folder] <build folder> [previous build or program folder]
#
# Runs piers of the generated population (tools/project_files, --population)
# through the whole chain of a build (dravik_calculate), the report program
# (mirolet) and the viewer (dravik-viewer --pdf), and, when a previous build
# is named (its build folder or its program folder, e.g.
# /work/main/build/program), the same piers through that one. For each build
# it prints the piers, how many computed (their report printed whole, with a
# viewer warning, or not at all), how many were refused up front and how
# many stopped in the chain, each fault grouped by message; then every pier
# the previous build computed and this one does not, and every report the
# previous build printed whole and this one does not, with this build's
# message, and the piers only this build computes. Run it before
# resolving a change to a check, a reader or a report template; it is not a
# test (the CI runs a sample of the population, population_e2e).
#
# -n piers (default 300), -f the first pier's number (default 1), -j the
# piers run at once (default: the processors), -k a folder to keep the runs
# in (default: a temporary folder, removed at the end). A previous build
# without a viewer has its print rendered by this build's viewer.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
count=300
first=1
jobs="$(nproc)"
keep=""
while getopts "n:f:j:k:" option; do
  case "$option" in
    n) count="$OPTARG" ;;
    f) first="$OPTARG" ;;
    j) jobs="$OPTARG" ;;
    k) keep="$OPTARG" ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  sed -n '2p' "$0" | sed 's/^# /usage: /' >&2
  exit 2
fi

# The build folder of a build folder or of its program folder.
build_of() {
  local dir
  dir="$(cd "$1" && pwd)" || return 1
  if [ -x "$dir/kelvane/runcontrol/dravik_calculate" ]; then echo "$dir"; return 0; fi
  if [ -x "$dir/../kelvane/runcontrol/dravik_calculate" ]; then (cd "$dir/.." && pwd); return 0; fi
  echo "no dravik_calculate in or beside $1" >&2
  return 1
}

current="$(build_of "$1")" || exit 1
previous=""
if [ $# -eq 2 ]; then previous="$(build_of "$2")" || exit 1; fi
generator="$current/tools/project_files/project_files"
[ -x "$generator" ] || { echo "no $generator: build the target project_files" >&2; exit 1; }

if [ -n "$keep" ]; then
  mkdir -p "$keep" || exit 1
  work="$(cd "$keep" && pwd)"
else
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work/piers"
"$generator" --population "$here/../support" "$work/piers" "$first" "$count" || exit 1
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export POPULATION_KEEP="$keep"

# run_pier <build> <viewer> <out folder> <pier.qdm>: one line into
# <out folder>/<pier>.result: pier, outcome (see summarize), and the
# message or warning.
run_pier() {
  local build="$1" viewer="$2" out="$3" pier="$4"
  local name run outcome message
  name="$(basename "$pier" .qdm)"
  run="$out/$name"
  "$build/kelvane/runcontrol/dravik_calculate" "$build/program" "$run" "$pier" >"$out/$name.log" 2>"$out/$name.err"
  local rc=$?
  # The first message the run showed, on one line.
  message="$(grep -m1 '^\[' "$out/$name.err" | tr '\t' ' ')"
  if [ $rc -ne 0 ]; then
    outcome="stopped"
    # Refused up front: a message, and no batch program was started.
    if [ -n "$message" ] && [ ! -e "$run/QDM_WIN.CAL" ] && [ ! -e "$run/WIN_QDM2.CAL" ]; then outcome="refused"; fi
    [ -n "$message" ] || message="$(tail -n1 "$out/$name.err")"
  elif ! (cd "$run" && ./mirolet >/dev/null 2>"$out/$name.mirolet"); then
    outcome="report failed"
    message="$(head -n1 "$out/$name.mirolet")"
  elif ! (cd "$run" && "$viewer" --pdf report.pdf . >/dev/null 2>"$out/$name.viewer") ||
    grep -qv XDG_RUNTIME_DIR "$out/$name.viewer"; then
    outcome="report warning"
    message="$(grep -v XDG_RUNTIME_DIR "$out/$name.viewer" | head -n1)"
  else
    outcome="printed"
    message=""
  fi
  printf '%s\t%s\t%s\n' "$name" "$outcome" "$message" >"$out/$name.result"
  [ -n "$POPULATION_KEEP" ] || rm -rf "$run"
  return 0
}
export -f run_pier

# run_build <label> <build>: every pier through one build, the summary.
run_build() {
  local label="$1" build="$2" viewer="$2/program/dravik-viewer" note=""
  if [ ! -x "$viewer" ]; then
    viewer="$current/program/dravik-viewer"
    note=" (print rendered by the viewer of $current)"
  fi
  local out="$work/$label"
  rm -rf "$out"
  mkdir -p "$out"
  local start=$SECONDS
  find "$work/piers" -name 'pier-*.qdm' | sort | xargs -P "$jobs" -I{} bash -c 'run_pier "$@"' _ "$build" "$viewer" "$out" {}
  # A pier whose run was cut off (xargs gives up on a signal) is counted,
  # not lost.
  wait
  for pier in "$work/piers"/pier-*.qdm; do
    local name
    name="$(basename "$pier" .qdm)"
    [ -e "$out/$name.result" ] || printf '%s\t%s\t%s\n' "$name" "no result" "the run was cut off" >"$out/$name.result"
  done
  cat "$out"/*.result | LC_ALL=C sort >"$work/$label.results"
  echo "== $label: $build$note, $((SECONDS - start)) s"
  summarize "$work/$label.results"
}

# Outcomes: "printed" (computed, the report printed whole), "report
# warning" and "report failed" (computed, the report not whole), "refused"
# (before any program ran), "stopped" (in the chain), "no result".
summarize() {
  local results="$1"
  printf '  piers            %d\n' "$(wc -l <"$results")"
  printf '  computed         %d\n' "$(awk -F'\t' '$2 ~ /^(printed|report)/' "$results" | wc -l)"
  for outcome in printed "report warning" "report failed" refused stopped "no result"; do
    printf '    %-14s %d\n' "$outcome" "$(awk -F'\t' -v o="$outcome" '$2 == o' "$results" | wc -l)"
  done
  # Refusals, stops and report faults grouped by message, its numbers left
  # out; the first piers of each group after it.
  awk -F'\t' '$2 != "printed" {
      key = $2 ": " $3; gsub(/[0-9]+(\.[0-9]+)?/, "#", key)
      n[key]++; if (length(p[key]) < 120) p[key] = p[key] " " $1
    }
    END { for (k in n) printf "%d\t%s\t%s\n", n[k], k, p[k] }' "$results" |
    LC_ALL=C sort -t $'\t' -k1,1nr -k2,2 | awk -F'\t' '{ printf "    %4d  %s\n          %s\n", $1, $2, $3 }'
}

# compare <title> <awk condition on the previous ($2) and current ($4)
# outcomes>: the piers that meet it, with this build's message.
compare() {
  echo "== $1"
  LC_ALL=C join -t $'\t' "$work/previous.results" "$work/current.results" |
    awk -F'\t' "$2"' { printf "  %s  %s: %s\n", $1, $4, $5; n++ } END { if (n == 0) print "  none" }'
}

run_build current "$current"
if [ -n "$previous" ]; then
  run_build previous "$previous"
  computed='/^(printed|report)/'
  compare "computed by the previous build, not by this one" "\$2 ~ $computed && \$4 !~ $computed"
  compare "printed whole by the previous build, not by this one" "\$2 == \"printed\" && \$4 ~ /^report/"
  echo "== computed by this build, not by the previous one (its outcome there)"
  LC_ALL=C join -t $'\t' "$work/previous.results" "$work/current.results" |
    awk -F'\t' '$2 !~ /^(printed|report)/ && $4 ~ /^(printed|report)/ { printf "  %s  %s: %s\n", $1, $2, $3; n++ }
                END { if (n == 0) print "  none" }'
fi
[ -z "$keep" ] || echo "runs kept in $work"
