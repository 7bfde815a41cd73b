#!/usr/bin/env bash
# The drag benchmark in a release build under a virtual display of 3840 x 2160:
#   bench/drag.sh [steps]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target zel_bench_canvas_widget
xvfb-run -a -s "-screen 0 3840x2216x24" "$build/bench/zel_bench_canvas_widget" "${1:-300}"
