#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, runs every test, then
# builds the release program as ./run.sh does and runs the tests of what it installs and packages
# (the Debian package the README installs), then builds the fuzz targets with clang and runs each
# for ZF_FUZZ_SECONDS (default 60). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
zf_ensure_packages "${ZF_TEST_PACKAGES[@]}"

jobs=$(nproc)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
      -DZF_SANITIZE=ON -DZF_TESTS=ON -DZF_BENCH=ON
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

# The release build of ./run.sh (the program only, no tests); its ctest runs the install tests.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZF_TESTS=OFF -DZF_BENCH=OFF
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"

CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DZF_SANITIZE=ON -DZF_FUZZ=ON
cmake --build build/fuzz -j "$jobs"
seconds=${ZF_FUZZ_SECONDS:-60}
shopt -s nullglob
for f in build/fuzz/bin/fuzz_*; do
  name=$(basename "$f")
  corpus=build/fuzz/corpus/$name
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
  echo "Fuzzing $name for ${seconds}s"
  log=build/fuzz/$name.log
  if ! "$f" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
         "$corpus" "${seeds[@]}" > "$log" 2>&1; then
    tail -n 80 "$log"
    echo "Fuzz target $name failed (log: $log)"
    exit 1
  fi
  tail -n 3 "$log"
done
echo "All tests passed."
