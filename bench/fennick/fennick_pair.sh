#!/usr/bin/env bash
# bench/fennick/fennick_pair.sh [-r rounds] [-c cores] [-T launcher] <fennick A> <fennick B> <folder>
#
# Times two builds of fennick side by side on one prepared program folder
# (the folder as the calculation leaves it right before fennick runs: CAL_FLG,
# the four influence tables, TK_data.csv). Each round runs A and B once each,
# in turn (A first in odd rounds, B first in even ones), each in a fresh copy
# of the folder, on the cores named (taskset; fennick takes one thread per
# core it may run on, at most 8), under /usr/bin/time -v. It prints, per
# build, the medians of processor time (user + system), wall time, peak
# resident memory and minor page faults (the copies live in /dev/shm, or in
# $TMPDIR when set), then the ratios A/B of processor
# time and peak memory taken within each round (min, median, max), which a
# machine whose speed drifts from round to round changes less than the
# times themselves; and whether the two builds wrote the same result files.
#
# -r rounds (default 10; one more first, not counted, to warm the caches),
# -c the cores (taskset list, default 6: one thread; 6,7: two threads;
# 0-7: eight), -T a launcher to run both builds under, e.g.
# build/bench/fennick/fennick_thp_refused to refuse them transparent huge
# pages (with none given they are as the system offers them:
# /sys/kernel/mm/transparent_hugepage/enabled).
#
# A fennick that fails stops the bench with its message and exit code 1.
# Not a test: the figures depend on the machine and its load; quote the
# median ratios with the load (uptime) and the huge-page setting.
set -uo pipefail
rounds=10
cores=6
launcher=()
while getopts "r:c:T:" option; do
  case "$option" in
    r) rounds="$OPTARG" ;;
    c) cores="$OPTARG" ;;
    T) launcher=("$(cd "$(dirname "$OPTARG")" && pwd)/$(basename "$OPTARG")") ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if [ $# -ne 3 ]; then
  sed -n '2p' "$0" | sed 's/^# /usage: /' >&2
  exit 2
fi
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
programs=("$(absolute "$1")" "$(absolute "$2")")
source="$(cd "$3" && pwd)" || exit 1
for p in "${programs[@]}"; do
  [ -x "$p" ] || { echo "fennick_pair: no program $p" >&2; exit 1; }
done
[ -f "$source/CAL_FLG" ] || { echo "fennick_pair: no CAL_FLG in $source" >&2; exit 1; }
[[ "$rounds" =~ ^[1-9][0-9]*$ ]] || { echo "fennick_pair: rounds must be a whole number from 1" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "fennick_pair: /usr/bin/time is needed (Debian package time)" >&2; exit 1; }

# In memory where the machine has /dev/shm: fennick makes its tables durable
# before its flag, and waiting on a shared disk drowns the figures.
scratch="${TMPDIR:-/dev/shm}"
[ -d "$scratch" ] && [ -w "$scratch" ] || scratch=/tmp
work="$(mktemp -d -p "$scratch")"
trap '[ -n "${FENNICK_PAIR_KEEP:-}" ] || rm -rf "$work"' EXIT
results=(cj_m_ek.csv cj_s_ek.csv jtp_data.csv CEK_FLG)

# run <which: 0 A, 1 B> <round>: one run in a fresh copy of the folder; its
# figures appended to $work/<which>.figures as "cpu wall peakKiB minor".
run() {
  local which="$1" round="$2" folder="$work/run$1"
  rm -rf "$folder"
  cp -a "$source" "$folder" || exit 1
  local rc=0
  # The shell's own clock of the run gives processor time to the
  # millisecond, /usr/bin/time to the hundredth only; the few processes
  # between them (taskset, time, the launcher) are the same for A and B.
  local TIMEFORMAT='%3U %3S %3R'
  cd "$folder" || exit 1
  { time taskset -c "$cores" /usr/bin/time -v -o "$work/time$which" \
    "${launcher[@]}" "${programs[$which]}" >"$work/out$which" 2>"$work/err$which" ; } 2>"$work/clock$which" || rc=$?
  cd "$work" || exit 1
  if [ "$rc" -ne 0 ]; then
    echo "fennick_pair: ${programs[$which]} ended with exit code $rc in round $round:" >&2
    cat "$work/err$which" >&2
    exit 1
  fi
  [ "$round" -eq 0 ] && return
  read -r user sys wall <"$work/clock$which"
  awk -F': ' -v cpu="$(awk "BEGIN { print $user + $sys }")" -v wall="$wall" '
    /Maximum resident set size/ { peak = $2 } /Minor \(reclaiming a frame\)/ { minor = $2 }
    END { printf "%.3f %.3f %d %d\n", cpu, wall, peak, minor }' "$work/time$which" >>"$work/$which.figures"
}

# median <file> <column>: the median of a column of numbers.
median() {
  awk -v c="$2" '{ print $c }' "$1" | sort -g | awk '{ v[NR] = $1 } END {
    if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# spread <file> <column>: min, median and max of a column.
spread() {
  awk -v c="$2" '{ print $c }' "$1" | sort -g | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.3f %.3f %.3f", v[1], m, v[NR] }'
}

echo "cores $cores, huge pages $(cat /sys/kernel/mm/transparent_hugepage/enabled 2>/dev/null)${launcher[*]:+, refused by $(basename "${launcher[0]}")}, $rounds rounds, load $(cut -d' ' -f1-3 /proc/loadavg)"
for round in $(seq 0 "$rounds"); do
  if [ $((round % 2)) -eq 1 ]; then run 0 "$round"; run 1 "$round"; else run 1 "$round"; run 0 "$round"; fi
  if [ "$round" -eq "$rounds" ]; then
    same=yes
    for f in "${results[@]}"; do cmp -s "$work/run0/$f" "$work/run1/$f" || same="no ($f differs)"; done
  fi
done
paste -d' ' "$work/0.figures" "$work/1.figures" |
  awk '{ printf "%.6f %.6f\n", $1 / $5, $3 / $7 }' >"$work/ratios"

for which in 0 1; do
  name=A; [ "$which" -eq 1 ] && name=B
  f="$work/$which.figures"
  printf '%s %s\n  processor %.3f s, wall %.3f s, peak %.1f MiB, minor faults %.0f (medians)\n' \
    "$name" "${programs[$which]}" "$(median "$f" 1)" "$(median "$f" 2)" \
    "$(awk "BEGIN { print $(median "$f" 3) / 1024 }")" "$(median "$f" 4)"
done
printf 'A/B processor time: %s (min median max of the ratios within a round)\n' "$(spread "$work/ratios" 1)"
printf 'A/B peak memory:    %s\n' "$(spread "$work/ratios" 2)"
echo "result files alike: $same"
