#!/usr/bin/env bash
# Builds the program (optimised) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
zf_ensure_packages "${ZF_RUN_PACKAGES[@]}"

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZF_TESTS=OFF -DZF_BENCH=OFF
cmake --build build/release -j "$(nproc)"
exec build/release/bin/zifferon
