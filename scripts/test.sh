#!/usr/bin/env bash
# Sets up, builds and runs every test: once in an ordinary build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer (both replay every fuzz
# corpus), and the fuzz targets built with clang's libFuzzer, each replaying
# its corpus and fuzzing a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

export QT_QPA_PLATFORM=offscreen

# The tests need no debug information, which would only make compiling and
# linking slower.
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
(cd build && ctest --output-on-failure -j"$(nproc)")

# A smaller quarantine of freed memory and no filling of new blocks: every
# test is a process of its own, and the defaults make each fault in hundreds
# of megabytes of fresh pages.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=16:max_malloc_fill_size=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# -O1 with line tables (-g1): the sanitizers' reports keep their file and
# line, and the tests run several times faster than unoptimised.
bash scripts/build.sh build-asan -DDRAVIK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1"
(cd build-asan && ctest --output-on-failure -j"$(nproc)")

if command -v clang++ >/dev/null 2>&1; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DDRAVIK_FUZZ=ON -DDRAVIK_BUILD_GUI=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build-fuzz --target dravik_fuzz_targets -j"$(nproc)"
  (cd build-fuzz && ctest -L fuzz --output-on-failure -j"$(nproc)")
fi
