#!/usr/bin/env bash
# Start-up and idle memory of the designer against the fair floor and a bare Qt Widgets window,
# in a release build under a virtual display:  bench/startup.sh [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target zelpages zel_bench_startup zel_bench_fair_floor zel_bench_bare_window
xvfb-run -a -s "-screen 0 1280x800x24" "$build/bench/zel_bench_startup" "${1:-15}"
