#!/usr/bin/env bash
# Builds a benchmark in the release build and runs it under a virtual display of SCREEN pixels:
#   bench/on_display.sh TARGET SCREEN [arguments...]      (SCREEN like 3840x2216x24)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
target=$1
screen=$2
shift 2
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target "$target"
xvfb-run -a -s "-screen 0 $screen" "$build/bench/$target" "$@"
