#!/usr/bin/env bash
# Time and peak memory of zelpage and the designer when the settings file or an output is not a
# regular file: a named pipe, a 117 MB file, a device, a loop of links. Prints one line a case.
# Usage: bench/hostile_files.sh [BUILD_FOLDER]   (default build/test; a release build gives the
# figures that matter, the sanitizers of the test build add time and memory of their own)
set -uo pipefail
build=$(realpath "${1:-build/test}")
zelpage="$build/src/app/cli/zelpage"
zelpages="$build/src/app/zelpages"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
mkdir -p "$XDG_CONFIG_HOME" "$HOME/Documents/Brevona/Pages"
settings="$XDG_CONFIG_HOME/ZelPages.cfg"
echo '{"elements": [{"text": "Hi", "left": 0, "top": 0}]}' >"$work/page.json"

# Runs a command under /usr/bin/time -v with a time limit; prints the case, the exit code, the
# elapsed seconds and the peak resident memory.
measure() {
  local what=$1
  shift
  /usr/bin/time -v -o "$work/time" timeout 30 "$@" >/dev/null 2>"$work/err"
  local code=$?
  local elapsed rss
  elapsed=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time")
  rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
  printf '%-44s exit %-3s %8s s %8s KiB  %s\n' "$what" "$code" "$elapsed" "$rss" \
    "$(head -c 110 "$work/err" | head -1)"
}

settings_case() { # name, then how to make the settings file
  local name=$1
  shift
  rm -f "$settings"
  "$@"
  measure "zelpage ports, settings $name" "$zelpage" ports
  measure "designer start to picture, settings $name" \
    env ZEL_SCREENSHOT="$work/shot.png" "$zelpages"
}
settings_case "missing" true
settings_case "a small file" sh -c "printf '[Application]\nComPort=Autosearch\n' >'$settings'"
settings_case "a named pipe" mkfifo "$settings"
settings_case "117 MB" sh -c "head -c 117000000 /dev/zero | tr '\\0' '\\n' >'$settings'"
rm -f "$settings"

mkfifo "$work/pipe.dat"
ln -s loop.dat "$work/loop.dat"
measure "zelpage build to a named pipe" "$zelpage" build "$work/page.json" "$work/pipe.dat"
measure "zelpage build to a loop of links" "$zelpage" build "$work/page.json" "$work/loop.dat"
if mknod "$work/null.dat" c 1 3 2>/dev/null; then
  ln -s null.dat "$work/to-null.dat"
  measure "zelpage build to a device" "$zelpage" build "$work/page.json" "$work/null.dat"
  measure "zelpage build to a link to a device" "$zelpage" build "$work/page.json" \
    "$work/to-null.dat"
else
  echo "device nodes: only root may make them; not measured"
fi
measure "zelpage build to a regular file" "$zelpage" build "$work/page.json" "$work/page.dat"
