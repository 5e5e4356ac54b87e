#!/usr/bin/env bash
# bench/run.sh [build folder [pier.qdm]]
#
# Runs every benchmark once on the largest pier, as built in the build folder
# (default: build/ of this tree; it builds nothing), and prints one line per
# figure with its goal. The pier is the one named, else the shared largest
# pier beside the repository (../shared/cases/performance/largest-pier.qdm),
# the one every figure of the team is quoted on, else the largest the input
# allows (20 × 20 pile rows, 20 vehicles) written by the generator; the first
# line says which. Not a test: the times depend on the machine. Run it before
# and after any change to figures, pages or the calculation and quote both.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)" || exit 1
bench="$build/bench"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
shared="$here/../../shared/cases/performance/largest-pier.qdm"
if [ $# -ge 2 ]; then
  pier="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
  [ -f "$pier" ] || { echo "no pier $2" >&2; exit 1; }
  echo "pier: $pier (named)"
elif [ -f "$shared" ]; then
  pier="$(cd "$(dirname "$shared")" && pwd)/$(basename "$shared")"
  echo "pier: $pier (the shared largest pier)"
else
  pier="$work/largest-pier.qdm"
  "$build/tools/project_files/project_files" --large-pier "$here/../support" "$pier" >/dev/null || exit 1
  echo "pier: the generator's largest pier (20 x 20 pile rows, 20 vehicles); no $shared"
fi
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

# run <name> <pattern of the lines to show> <goal> <command...>: the lines of
# its output that hold a figure, each after the benchmark's name; `goal` (if
# not empty) after each line that does not print its own.
run() {
  local name="$1" pattern="$2" goal="$3"
  shift 3
  if [ ! -x "$1" ]; then
    printf '%-22s not built\n' "$name"
    return
  fi
  local out
  out="$("$@" 2>"$work/$name.err")" || printf '%-22s ended with exit code %d\n' "$name" "$?"
  grep -E "$pattern" <<<"$out" | while IFS= read -r line; do
    if [ -n "$goal" ] && [[ "$line" != *goal* ]]; then line="$line ($goal)"; fi
    printf '%-22s %s\n' "$name" "$line"
  done
}

run section_view "goal" "" "$bench/section_view/section_view_bench" --project "$pier"
run kelvane_startup "goal" "" "$bench/kelvane_startup/kelvane_startup_bench" --project "$pier"
run superstructure_page "goal" "" "$bench/superstructure_page/superstructure_page_bench" --project "$pier" 20
run influence_view "goal" "" "$bench/influence_view/influence_view_bench" --project "$pier" 1
run results_window ": open" "" "$bench/results_window/results_window_bench" --project "$pier"
run result_commands "commit" "" "$bench/result_commands/result_commands_bench" --project "$pier"
run pile_plan "." "goal < 100 ms a redraw, as a page" "$bench/pile_plan/pile_plan_bench"
run moving_load_preview "mean" "goal < 15 ms a redraw, as a figure followed by hand" "$bench/moving_load_preview/moving_load_preview_bench"
run calculation_chain "^(sandrix|torvane|fennick) |whole request|processor time" "" \
  "$bench/calculation_chain/calculation_chain_bench" "$pier"
run beam_figures "beam figures" "" "$bench/report/beam_figures_bench" "$pier" 3
run report "report runs" "" "$bench/report/report_bench" "$pier" 3
run run_backup "files" "goal: a cancel's restore well under 1 s without hard links" "$bench/run_backup/run_backup_bench"
echo "goals: section view repaint and zoom step, pages 1 and 6 shown under 15 ms; other pages under 100 ms;"
echo "       results window open under 1 s, a member or panel change under 100 ms; a result command under 1 s;"
echo "       the request's own processor time below the smallest program's (calculation_chain)"
