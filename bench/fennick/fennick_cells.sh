#!/usr/bin/env bash
# bench/fennick/fennick_cells.sh [-r rounds] [-c "cores ..."] [-T launcher] <fennick A> <fennick B> <folder> ...
#
# Every cell of the pair bench for one fennick (A) against another (B): each
# folder kept by fennick_folder.sh, on one core and on two (-c: the taskset
# lists, default "6 6,7"), with transparent huge pages as the system offers
# them and refused (-T, default build/bench/fennick/fennick_thp_refused of
# this tree). One line a cell: the median ratios A/B of processor time and
# peak memory within a round, the minor faults of each, and whether the
# result files are alike. Name copies of the programs rather than those of
# a build folder that may be rebuilt meanwhile.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
rounds=10
coreLists="6 6,7"
refuser="$here/../../build/bench/fennick/fennick_thp_refused"
while getopts "r:c:T:" option; do
  case "$option" in
    r) rounds="$OPTARG" ;;
    c) coreLists="$OPTARG" ;;
    T) refuser="$OPTARG" ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if [ $# -lt 3 ]; then
  sed -n '2p' "$0" | sed 's/^# /usage: /' >&2
  exit 2
fi
program="$1"
other="$2"
shift 2
[ -x "$refuser" ] || { echo "fennick_cells: no $refuser: build fennick_thp_refused" >&2; exit 1; }
echo "A $program, B $other, $rounds rounds a cell, huge pages $(cat /sys/kernel/mm/transparent_hugepage/enabled 2>/dev/null)"
printf '%-14s %-6s %-8s %-10s %-9s %-12s %-15s %s\n' folder cores pages "time A/B" "peak A/B" "MiB A/B" "faults A/B" "results alike"
for folder in "$@"; do
  for cores in $coreLists; do
    for pages in offered refused; do
      launcher=()
      [ "$pages" = refused ] && launcher=(-T "$refuser")
      out="$("$here/fennick_pair.sh" -r "$rounds" -c "$cores" "${launcher[@]}" "$program" "$other" "$folder")" || exit 1
      time="$(sed -n 's/^A\/B processor time: [^ ]* \([^ ]*\) .*/\1/p' <<<"$out")"
      peak="$(sed -n 's/^A\/B peak memory: *[^ ]* \([^ ]*\) .*/\1/p' <<<"$out")"
      faults="$(grep -o 'minor faults [0-9]*' <<<"$out" | awk '{ printf "%s%s", sep, $3; sep = "/" }')"
      mib="$(grep -o 'peak [0-9.]* MiB' <<<"$out" | awk '{ printf "%s%s", sep, $2; sep = "/" }')"
      alike="$(sed -n 's/^result files alike: //p' <<<"$out")"
      printf '%-14s %-6s %-8s %-10s %-9s %-12s %-15s %s\n' "$(basename "$folder")" "$cores" "$pages" "$time" "$peak" "$mib" "$faults" "$alike"
    done
  done
done
