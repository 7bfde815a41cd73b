#!/usr/bin/env bash
# The drag benchmark under a virtual display of 3840 x 2160 and more:  bench/drag.sh [steps]
exec "$(dirname "$0")/on_display.sh" zel_bench_canvas_widget 3840x2216x24 "${1:-300}"
