#!/usr/bin/env bash
# Sets up, builds and runs every test twice: once in an ordinary build, once
# under AddressSanitizer and UndefinedBehaviorSanitizer. With clang's
# libFuzzer the sanitizer build is also the fuzz build: every library carries
# the fuzzers' coverage, and its tests include each fuzz target replaying its
# corpus and fuzzing a few seconds. Without clang the sanitizer build is made
# with the default compiler and the fuzz targets only replay their corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

# The ordinary build is the one scripts/run.sh uses; the tests need no debug
# information, which would only make compiling and linking slower.
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
(cd build && ctest --output-on-failure -j"$jobs")

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# -O1 with line tables (-g1): the sanitizers' reports keep their file and line, and
# the tests run several times faster than unoptimised.
sanitized=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1")
if command -v clang++ >/dev/null 2>&1; then
  CC=clang CXX=clang++ bash scripts/build.sh build-asan -DDRAVIK_FUZZ=ON "${sanitized[@]}"
  cmake --build build-asan --target dravik_fuzz_targets -j"$jobs"
else
  bash scripts/build.sh build-asan -DDRAVIK_SANITIZE=ON "${sanitized[@]}"
fi
(cd build-asan && ctest --output-on-failure -j"$jobs")
