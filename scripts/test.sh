#!/usr/bin/env bash
# Sets up, builds and runs every test twice: once in an ordinary build, once
# under AddressSanitizer and UndefinedBehaviorSanitizer (both replay every
# fuzz corpus). With clang the sanitizer build is also the fuzz build: every
# library carries libFuzzer's coverage, and the fuzz targets, built with
# libFuzzer, each replay their corpus and fuzz a few seconds among its tests.
# Without clang the sanitizer build is made with the default compiler and the
# fuzz targets only replay their corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

# Prints how long each stage took, in wall time and in processor time (user
# and system time of the processes the stage ran, counted once they ended),
# so a slow stage shows in the CI log, and so does one that costs a
# machine with fewer cores more than its wall time here suggests.
ticks_per_second=$(getconf CLK_TCK)
# The user and system clock ticks of this shell's ended children: fields 16
# and 17 of its stat line, counted from the field after the command name.
children_ticks() {
  local line fields
  read -r line </proc/$$/stat
  read -r -a fields <<<"${line##*) }"
  echo "${fields[13]} ${fields[14]}"
}
stage_start=$SECONDS
read -r stage_user stage_system < <(children_ticks)
stage() {
  local now=$SECONDS user system
  read -r user system < <(children_ticks)
  if [ -n "${stage_name:-}" ]; then
    local used=$(((user - stage_user + system - stage_system) / ticks_per_second))
    printf '== %s: %d min %02d s wall, %d processor-s (user %d, system %d)\n' "$stage_name" \
      $(((now - stage_start) / 60)) $(((now - stage_start) % 60)) "$used" \
      $(((user - stage_user) / ticks_per_second)) $(((system - stage_system) / ticks_per_second))
  fi
  # The builds and the tests' run folders take several gigabytes: a disk
  # that fills shows here rather than only as copies failing in the tests.
  df -Pm . | awk 'NR == 2 { printf "== %.1f GB free on the disk of the build\n", $4 / 1024 }' || true
  stage_name="$1"
  stage_start=$now
  stage_user=$user
  stage_system=$system
}
trap 'stage ""' EXIT

stage "setup"
bash scripts/setup.sh

export QT_QPA_PLATFORM=offscreen

# Without a compiler cache, the windows' headers are compiled once per build
# (precompiled headers) and the tests' own sources with flags of their own
# (the code under test keeps the build's flags); each test executable runs
# all its cases in one process, and its output names every failed case.
# Each target's sources are compiled as one file (unity build): the headers
# every file includes are parsed and their templates instantiated once per
# target instead of once per file: half the CPU time of compiling each file
# on its own, and a seventh less than batches of 8. A target in one batch also
# shows every clash of file-local names that smaller batches could meet.
fast_ci=(-DDRAVIK_PRECOMPILED_HEADERS=ON -DDRAVIK_WHOLE_TEST_PROGRAMS=ON -DDRAVIK_UNITY_BUILD=ON
         -DDRAVIK_UNITY_BATCH_SIZE=0)
# lld links the hundred-odd executables several times faster than the
# default linker.
if command -v ld.lld >/dev/null 2>&1; then
  fast_ci+=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld)
fi

# The tests need no debug information, which would only make compiling and
# linking slower. Their own sources, half of what the build compiles, are
# unoptimised: they compile in two thirds of their time at -O1 and take
# little of the tests' time (the few tests whose own code runs long are
# declared OPTIMISED and keep the build's flags).
stage "ordinary build"
bash scripts/build.sh build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
  "${fast_ci[@]}" -DDRAVIK_TEST_SOURCE_FLAGS=-O0
stage "ordinary tests"
(cd build-test && ctest --output-on-failure -j"$(nproc)")

# A smaller quarantine of freed memory and no filling of new blocks: the
# tests start many processes (the batch programs, the window tests), and the
# defaults make each fault in hundreds of megabytes of fresh pages.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=16:max_malloc_fill_size=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# -O1 with line tables (-g1): the sanitizers' reports keep their file and
# line, and the code under test runs several times faster than unoptimised.
# The tests' own sources are unoptimised here too: instrumented, they
# compile in half their time at -O1, and the OPTIMISED tests keep -O1.
# The benchmarks are compiled by the ordinary build; no test runs them.
sanitized=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" "${fast_ci[@]}" -DDRAVIK_TEST_SOURCE_FLAGS=-O0 -DDRAVIK_BUILD_BENCHMARKS=OFF)
if command -v clang++ >/dev/null 2>&1; then
  # One build in place of a sanitizer build and a fuzz build: each
  # compiled the whole code once more.
  stage "sanitizer and fuzz build"
  CC=clang CXX=clang++ bash scripts/build.sh build-asan -DDRAVIK_FUZZ=ON "${sanitized[@]}"
  stage "sanitizer and fuzz tests"
else
  stage "sanitizer build"
  bash scripts/build.sh build-asan -DDRAVIK_SANITIZE=ON "${sanitized[@]}"
  stage "sanitizer tests"
fi
(cd build-asan && ctest --output-on-failure -j"$(nproc)")
