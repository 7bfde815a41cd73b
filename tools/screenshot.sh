#!/usr/bin/env bash
# Refreshes docs/screenshot.png, the picture of the designer in the README: builds the designer,
# opens it on a virtual display with a page of several fields and one palette group open, and
# photographs the window. Nothing outside a temporary home folder is touched.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
zel_ensure_packages

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEL_TESTS=OFF >/dev/null
cmake --build "$build" --target zel_screenshot

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# The versions check asks a closed local port instead of the maker's server.
mkdir -p "$home/.config"
printf '[Application]\nVersionsUrl=http://127.0.0.1:9/brevona.inf\n' >"$home/.config/ZelPages.cfg"

# A flight page: bars at the sides, values in two columns, the heading tape, status symbols.
scene="expand:4"
scene+=";place:gra000@0,0;place:gra020@191,0"
scene+=";place:img26@48,0;place:img20@121,0"
scene+=";place:img23@48,47;place:img24@120,47"
scene+=";place:img33@48,93;place:img35@120,93"
scene+=";place:img36@48,139;place:img39@120,139"
scene+=";place:gra030@0,190"
scene+=";place:img43@0,220;place:gra100@96,224;place:gra110@144,225;place:gra120@176,224"
scene+=";place:gra140@216,222;place:img46@96,240;place:img42@168,240"
scene+=";text:txt100@6,292=Have a nice flight"
scene+=";select:AF05"

shot="$PWD/docs/screenshot.png"
HOME="$home" XDG_CONFIG_HOME="$home/.config" ZEL_SCREENSHOT_SCENE="$scene" \
  xvfb-run -a -s "-screen 0 1280x800x24" "$build/tools/zel_screenshot" "$shot"
echo "Refreshed $shot"
