#!/usr/bin/env bash
# Time and peak memory of `zelpage upload` against devices that are not a well-behaved instrument:
# one that floods characters without a line end, one that trickles a character every 100 ms, one
# that falls silent, during the identification or the write, a search past a flooding device, and
# SIGTERM while a device keeps the link waiting. Uses the pseudo-terminal instrument program.
#
#   bench/hostile_devices.sh [BUILD_DIR]     (default build/test)
#
# Prints one line per case: what, exit status, wall time, peak resident memory. A sanitizer
# build adds its own memory; build without ZEL_SANITIZE for figures of the program alone.
set -euo pipefail

build=${1:-build/test}
zelpage=$build/src/app/cli/zelpage
sim=$build/tests/link/zel_instrument_sim_run
for program in "$zelpage" "$sim" /usr/bin/time; do
  [[ -x $program ]] || { echo "missing $program" >&2; exit 1; }
done

work=$(mktemp -d)
sims=()
cleanup() {
  for fd in "${sims[@]}"; do exec {fd}>&-; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$XDG_CONFIG_HOME" "$work/dev"

printf '{"elements": [{"kind": 26, "left": 10, "top": 10}]}\n' >"$work/page.json"
"$zelpage" build "$work/page.json" "$work/page.dat" >/dev/null

# Starts an instrument at link $1 with options $2...; it runs until its standard input closes.
start_sim() {
  local link=$1
  shift
  local fd
  exec {fd}> >("$sim" "$@" "$link" >/dev/null)
  sims+=("$fd")
  for _ in $(seq 500); do [[ -L $link ]] && return; sleep 0.01; done
  echo "no instrument at $link" >&2
  exit 1
}

cpu() { awk -v a="$1" -v b="$2" 'BEGIN { print a + b }'; }

# Runs zelpage upload with the given arguments; prints the case line.
measure() {
  local what=$1
  shift
  local status=0
  /usr/bin/time -f '%e %M %U %S' -o "$work/time" "$zelpage" upload "$work/page.dat" --page 4 "$@" \
    >"$work/out" 2>/dev/null || status=$?
  read -r seconds kilobytes user system < <(tail -n 1 "$work/time")
  printf '%-48s exit %d  %6.2f s  cpu %5.2f s  %7d KB  last line: %s\n' "$what" "$status" \
    "$seconds" "$(cpu "$user" "$system")" "$kilobytes" "$(tail -n 1 "$work/out")"
}

# Starts zelpage upload, sends SIGTERM once the device has had a second, prints how long the
# program took to end after the signal.
measure_signal() {
  local what=$1
  shift
  /usr/bin/time -f '%e %M %U %S' -o "$work/time" "$zelpage" upload "$work/page.dat" --page 4 "$@" \
    >"$work/out" 2>/dev/null &
  local timer=$!
  sleep 1
  local child
  child=$(ps -o pid= --ppid "$timer" | tr -d ' ')
  local sent
  sent=$(date +%s%N)
  kill -TERM "$child"
  local status=0
  wait "$timer" || status=$?
  local ended
  ended=$(date +%s%N)
  read -r seconds kilobytes user system < <(tail -n 1 "$work/time") || true
  printf '%-48s exit %d  %6.2f s  cpu %5.2f s  %7d KB  ended %d ms after SIGTERM; last line: %s\n' \
    "$what" "$status" "$seconds" "$(cpu "$user" "$system")" "$kilobytes" \
    $(((ended - sent) / 1000000)) "$(tail -n 1 "$work/out")"
}

n=0
device() { # link := a fresh instrument with the given fault options
  n=$((n + 1))
  link=$work/dev$n
  start_sim "$link" "$@"
}

device; measure "well-behaved instrument" --port "$link"
device --identify flood; measure "floods at the identification" --port "$link"
device --identify trickle; measure "trickles at the identification" --port "$link"
device --identify silent; measure "silent at the identification" --port "$link"
device --write flood; measure "floods during the write" --port "$link"
device --write trickle; measure "trickles during the write" --port "$link"

start_sim "$work/dev/ttyUSB0" --identify flood
start_sim "$work/dev/ttyUSB1"
printf '[Application]\nDeviceFolder=%s\n' "$work/dev" >"$XDG_CONFIG_HOME/ZelPages.cfg"
measure "search: a flooding device, then the instrument" --port auto

device --identify trickle; measure_signal "SIGTERM while the identification trickles" --port "$link"
device --write silent; measure_signal "SIGTERM while the write waits for a reply" --port "$link"
