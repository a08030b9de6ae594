#!/usr/bin/env bash
# Builds the benchmarks optimised and runs each against its reference in the same run.
# Arguments are passed to every benchmark (for example --benchmark_filter=...).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
zf_ensure_packages "${ZF_TEST_PACKAGES[@]}"

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZF_TESTS=OFF -DZF_BENCH=ON
cmake --build build/bench -j "$(nproc)"
shopt -s nullglob
for b in build/bench/bin/bench_*; do
  echo "== $(basename "$b")"
  "$b" "$@"
done
