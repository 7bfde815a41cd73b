#!/usr/bin/env bash
# Opening a palette group the first time, in a release build under a virtual display:
#   bench/palette.sh [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target zel_bench_palette
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/zel_bench_palette" "${1:-7}"
