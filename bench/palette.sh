#!/usr/bin/env bash
# Opening a palette group the first time, under a virtual display:  bench/palette.sh [rounds]
exec "$(dirname "$0")/on_display.sh" zel_bench_palette 1280x1024x24 "${1:-7}"
