#!/usr/bin/env bash
# zelpage's commands against a Qt console program, in a release build, with the starter set:
#   bench/zelpage.sh [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target zelpage zel_bench_zelpage zel_bench_console_floor zel_starter_pages
zelpage="$build/src/app/cli/zelpage"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A page of fields without a label (reading it measures nothing), and the same with a label.
echo '{"elements": [{"kind": 26, "left": 10, "top": 260}, {"kind": 20, "left": 150, "top": 0}]}' \
  >"$work/plain.json"
echo '{"elements": [{"kind": 26, "left": 10, "top": 260}, {"text": "Hi", "left": 0, "top": 0}]}' \
  >"$work/labelled.json"
"$zelpage" build "$work/plain.json" "$work/plain.dat"
"$zelpage" build "$work/labelled.json" "$work/labelled.dat"
"$build/bench/zel_bench_zelpage" "$zelpage" "$work/plain.dat" "$work/labelled.dat" \
  "$build/share/zelpages/starter/starter.zelset" "${1:-15}"
