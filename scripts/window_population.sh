#!/usr/bin/env bash
# scripts/window_population.sh [-n piers] [-f first] [-j jobs] [-t seconds] [-k folder] <build folder> [previous build folder]
#
# Opens piers of the generated population (tools/project_files,
# --population) in the main window of a build, offscreen, one pier a
# process, and walks each as an engineer would (tools/window_population):
# ファイル-開く, every page and sub-tab, the pile plan with each row selected,
# the 模式図 fitted and zoomed in both directions, 計算 - 実行 with the build's
# own batch programs, the results windows and the influence view. When a
# previous build is named (its build folder, e.g. /work/prev/build), the same
# piers go through that one too: its window is driven by the same walk,
# compiled here against its own headers and libraries with the commands its
# build gives its start-up benchmark.
#
# A step that lasts longer than -t seconds (default 120) is a hang: the pier
# is reported as hung at that step and the run goes on with the next pier.
# For each build it prints the piers opened (and of them those whose
# calculation showed a box), refused (with the box), hung (with the step)
# and crashed; then per pier the outcome and
# the slowest page or sub-tab in both builds, the slowest pages overall,
# and every pier the previous build opened and this one does not. Run it
# before resolving a change to pages, figures or the model; it is not a test
# (the CI opens a sample, kelvane_population_window_tests).
#
# -n piers (default 300), -f the first pier's number (default 1), -j the
# piers run at once (default: the processors), -k a folder to keep the logs
# in (default: a temporary folder, removed at the end).
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
count=300
first=1
jobs="$(nproc)"
limit=120
keep=""
while getopts "n:f:j:t:k:" option; do
  case "$option" in
    n) count="$OPTARG" ;;
    f) first="$OPTARG" ;;
    j) jobs="$OPTARG" ;;
    t) limit="$OPTARG" ;;
    k) keep="$OPTARG" ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  sed -n '2p' "$0" | sed 's/^# /usage: /' >&2
  exit 2
fi

current="$(cd "$1" && pwd)" || exit 1
previous=""
if [ $# -eq 2 ]; then previous="$(cd "$2" && pwd)" || exit 1; fi
generator="$current/tools/project_files/project_files"
[ -x "$generator" ] || { echo "no $generator: build the target project_files" >&2; exit 1; }
driver="$current/tools/window_population/window_population"
[ -x "$driver" ] || { echo "no $driver: build the target window_population" >&2; exit 1; }

if [ -n "$keep" ]; then
  mkdir -p "$keep" || exit 1
  work="$(cd "$keep" && pwd)"
else
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work/piers"
"$generator" --population "$here/../support" "$work/piers" "$first" "$count" >/dev/null || exit 1

# driver_of <build folder> <folder for the driver>: the walk compiled
# against a build that has none of its own, from the compile command of its
# start-up benchmark (its include folders first, so that its own headers
# are read; this tree's last, for the walk itself) and the link command of
# that benchmark with the walk in its place.
driver_of() {
  local build="$1" out="$2"
  if [ -x "$build/tools/window_population/window_population" ]; then
    echo "$build/tools/window_population/window_population"
    return 0
  fi
  mkdir -p "$out"
  python3 - "$build" "$out" "$here/.." <<'PY' >&2 || return 1
import json, os, shlex, subprocess, sys
build, out, tree = sys.argv[1], sys.argv[2], os.path.abspath(sys.argv[3])
entries = json.load(open(os.path.join(build, "compile_commands.json")))
# The start-up benchmark's own file, or the one file a unity build compiles
# its sources in.
bench = next(e for e in entries if e["file"].endswith("bench/kelvane_startup/kelvane_startup_bench.cpp")
             or "/kelvane_startup_bench.dir/Unity/" in e["file"])
with open(os.path.join(build, "CMakeCache.txt")) as cache:
    source = next(line.split("=", 1)[1].strip() for line in cache
                  if line.startswith("CMAKE_HOME_DIRECTORY:"))

def compiled(cpp, obj):
    words = shlex.split(bench["command"])
    words[words.index("-o") + 1] = obj
    words[words.index("-c") + 1] = cpp
    subprocess.run(words + ["-I" + tree], cwd=bench["directory"], check=True)

walk = os.path.join(out, "window_population.o")
kept = os.path.join(out, "sanitizer_suppressions.o")
compiled(os.path.join(tree, "tools/window_population/window_population.cpp"), walk)
compiled(os.path.join(source, "kelvane/ui/common/sanitizer_suppressions.cpp"), kept)
link = subprocess.run(["ninja", "-C", build, "-t", "commands", "kelvane_startup_bench"], check=True,
                      capture_output=True, text=True).stdout.strip().splitlines()[-1]
link = link.removeprefix(": && ").removesuffix(" && :")
words = shlex.split(link)
def relinked(word):
    if word.endswith("kelvane_startup_bench.cpp.o"):
        return [walk]
    if word.endswith("sanitizer_suppressions.cpp.o"):
        return [kept]
    # A unity build's objects of the benchmark hold both files.
    if "/kelvane_startup_bench.dir/Unity/" in word and word.endswith(".o"):
        return [walk, kept] if word.endswith("unity_0_cxx.cxx.o") else []
    return [word]

words = [r for w in words for r in relinked(w)]
words[words.index("-o") + 1] = os.path.join(out, "window_population")
subprocess.run(words, cwd=build, check=True)
PY
  echo "$out/window_population"
}

# run_pier <driver> <program folder> <limit> <out folder> <pier.qdm>: one
# line into <out folder>/<pier>.result: pier, outcome, detail, the slowest
# page or sub-tab and its time in ms, ファイル-開く in ms.
run_pier() {
  local driver="$1" programs="$2" limit="$3" out="$4" pier="$5"
  local name log err outcome detail
  name="$(basename "$pier" .qdm)"
  log="$out/$name.log"
  err="$out/$name.err"
  # The walk's own watchdog names the step; this one is for a walk that
  # cannot even say so.
  timeout -k 10 $((limit * 10 + 600)) "$driver" "$programs" "$pier" "$limit" >"$log" 2>"$err"
  local rc=$?
  if grep -q '^HANG: ' "$err"; then
    outcome="hang"
    detail="$(grep -m1 '^HANG: ' "$err" | sed 's/^HANG: //')"
  elif [ $rc -eq 124 ] || [ $rc -eq 137 ]; then
    outcome="hang"
    detail="$(grep '^step' "$log" | tail -n1 | cut -f2) (no word from the walk)"
  elif [ $rc -ne 0 ]; then
    outcome="crashed"
    detail="exit $rc at $(grep '^step' "$log" | tail -n1 | cut -f2)"
  elif grep -q '^refused$' "$log"; then
    outcome="refused"
    detail="$(grep -m1 '^box' "$log" | cut -f2- | tr '\t' ' ')"
  elif grep -q '^done$' "$log" && grep -q '^computed$' "$log"; then
    outcome="opened"
    detail=""
  elif grep -q '^done$' "$log"; then
    outcome="opened, not computed"
    detail="$(sed -n '/^opened$/,$p' "$log" | grep -m1 '^box' | cut -f2- | tr '\t' ' ')"
  else
    outcome="crashed"
    detail="no end at $(grep '^step' "$log" | tail -n1 | cut -f2)"
  fi
  local slowest open
  slowest="$(awk -F'\t' '$1 == "shown" && $2 ~ /^page / && $3 + 0 > best { best = $3 + 0; what = $2 }
                         END { if (what != "") printf "%s\t%.1f", what, best; else printf "-\t0" }' "$log")"
  open="$(awk -F'\t' '$1 == "shown" && $2 == "ファイル-開く" { printf "%.1f", $3; exit }' "$log")"
  printf '%s\t%s\t%s\t%s\t%s\n' "$name" "$outcome" "$detail" "$slowest" "${open:-0}" >"$out/$name.result"
  return 0
}
export -f run_pier

# run_build <label> <build> <driver>: every pier through one build, the summary.
run_build() {
  local label="$1" build="$2" walk="$3"
  local out="$work/$label"
  rm -rf "$out"
  mkdir -p "$out"
  local start=$SECONDS
  find "$work/piers" -name 'pier-*.qdm' | sort |
    xargs -P "$jobs" -I{} bash -c 'run_pier "$@"' _ "$walk" "$build/program" "$limit" "$out" {}
  for pier in "$work/piers"/pier-*.qdm; do
    local name
    name="$(basename "$pier" .qdm)"
    [ -e "$out/$name.result" ] || printf '%s\t%s\t%s\t-\t0\t0\n' "$name" "no result" "the run was cut off" >"$out/$name.result"
  done
  cat "$out"/*.result | LC_ALL=C sort >"$work/$label.results"
  echo "== $label: $build, $((SECONDS - start)) s"
  summarize "$work/$label.results"
}

# Outcomes: "opened" (walked through, computed), "opened, not computed"
# (walked through, the calculation showed a box), "refused" (ファイル-開く
# showed a box), "hang", "crashed", "no result".
summarize() {
  local results="$1"
  printf '  piers                   %d\n' "$(wc -l <"$results")"
  for outcome in opened "opened, not computed" refused hang crashed "no result"; do
    printf '    %-21s %d\n' "$outcome" "$(awk -F'\t' -v o="$outcome" '$2 == o' "$results" | wc -l)"
  done
  awk -F'\t' '$2 != "opened" { printf "    %s  %s: %s\n", $1, $2, $3 }' "$results"
  printf '  ファイル-開く, ms: median %s, longest %s\n' \
    "$(cut -f6 "$results" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')" \
    "$(cut -f6 "$results" | sort -n | tail -n1)"
  echo "  the slowest pages (pier, page, ms):"
  sort -t $'\t' -k5,5nr "$results" | head -n 10 | awk -F'\t' '{ printf "    %s  %s  %s\n", $1, $4, $5 }'
}

run_build current "$current" "$driver"
if [ -n "$previous" ]; then
  previousDriver="$(driver_of "$previous" "$work/previous-driver")" || {
    echo "the walk could not be built against $previous" >&2
    exit 1
  }
  run_build previous "$previous" "$previousDriver"
  echo "== per pier: this build | the previous build (outcome, slowest page, ms)"
  LC_ALL=C join -t $'\t' "$work/current.results" "$work/previous.results" |
    awk -F'\t' '{ printf "  %s  %s, %s %s | %s, %s %s\n", $1, $2, $4, $5, $7, $9, $10 }'
  echo "== opened by the previous build, not by this one"
  LC_ALL=C join -t $'\t' "$work/previous.results" "$work/current.results" |
    awk -F'\t' '$2 ~ /^opened/ && $7 !~ /^opened/ { printf "  %s  %s: %s\n", $1, $7, $8; n++ } END { if (n == 0) print "  none" }'
  echo "== opened by this build, not by the previous one (its outcome there)"
  LC_ALL=C join -t $'\t' "$work/previous.results" "$work/current.results" |
    awk -F'\t' '$2 !~ /^opened/ && $7 ~ /^opened/ { printf "  %s  %s: %s\n", $1, $2, $3; n++ } END { if (n == 0) print "  none" }'
else
  echo "== per pier (outcome, slowest page, ms)"
  awk -F'\t' '{ printf "  %s  %s, %s %s\n", $1, $2, $4, $5 }' "$work/current.results"
fi
[ -z "$keep" ] || echo "logs kept in $work"
