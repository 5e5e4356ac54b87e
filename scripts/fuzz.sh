#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (in build-fuzz) and runs a
# campaign: fuzz.sh [seconds per target] [parallel targets] [target...].
# Without target names every target runs. Each target starts from its corpus
# in fuzz/corpus and writes what it finds into build-fuzz/fuzz/campaign/<target>,
# never into the repository; a crash, leak or sanitizer report stops that
# target and leaves its input beside the log. The executions of each target
# are listed at the end. FUZZ_BUILD_JOBS sets the build's jobs (3);
# FUZZ_NO_BUILD=1 runs what is built.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
parallel="${2:-2}"
shift $(( $# < 2 ? $# : 2 ))

if [ "${FUZZ_NO_BUILD:-0}" != 1 ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DDRAVIK_FUZZ=ON -DDRAVIK_BUILD_GUI=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build-fuzz --target dravik_fuzz_targets -j"${FUZZ_BUILD_JOBS:-3}"
fi

out=build-fuzz/fuzz/campaign
mkdir -p "$out"
targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
  for f in fuzz/*_fuzz.cpp; do targets+=("$(basename "$f" _fuzz.cpp)"); done
fi
corpus_of() { echo "fuzz/corpus/$1"; }

run_one() {
  local t="$1"
  mkdir -p "$out/$t/new" "$out/$t/findings"
  # A smaller quarantine (16 MB) and no fill of new blocks: the readers make
  # and free thousands of line strings an input, and the default 256 MB of
  # freed blocks held back makes every execution touch fresh pages, which
  # cost ten times the reading itself. A use after free is still caught
  # within the last 16 MB freed. Nor are freed pages given back to the
  # system between inputs (allocator_release_to_os_interval_ms=-1): given
  # back, the next input faults them in again, a third of the time of a
  # reader of a few thousand lines.
  ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16:max_malloc_fill_size=0:allocator_release_to_os_interval_ms=-1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/$t/findings/" "$out/$t/new" "$(corpus_of "$t")" >"$out/$t/log" 2>&1 || true
}
export -f run_one corpus_of
export out seconds
printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run_one {}'

status=0
printf '%-28s %14s %10s %s\n' target executions per-second findings >"$out/summary"
for t in "${targets[@]}"; do
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/$t/log" | grep -o '[0-9]*$' || echo 0)"
  rate="$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$out/$t/log" | grep -o '[0-9]*$' || echo 0)"
  found="$(find "$out/$t/findings" -type f | wc -l)"
  printf '%-28s %14s %10s %s\n' "$t" "$runs" "$rate" "$found" >>"$out/summary"
  if [ "$found" -ne 0 ]; then status=1; fi
done
cat "$out/summary"
exit "$status"
