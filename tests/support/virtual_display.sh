# Sourced by the test runners that need a real X display: starts a virtual one of its own.
# shellcheck shell=bash

# Starts Xvfb on the first free display; sets `display` (its number) and `xvfb` (its process).
# The caller ends it. Strict string checks are relaxed for what runs on it: the X keyboard
# library reads its names with strndup past their terminator, which they would report against
# the program.
start_virtual_display() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
  xvfb=$!
  read -r display <"$fifo"
  rm -f "$fifo"
  local asan=${ASAN_OPTIONS:-}
  # What the X and GL libraries keep for the life of the process is matched by the suppressions
  # only through a whole stack: those libraries have no frame pointers, and the fast walk stops in
  # them (or in the GL driver, which is unloaded before the leak check).
  export ASAN_OPTIONS="${asan//strict_string_checks=1/strict_string_checks=0}${asan:+:}fast_unwind_on_malloc=0"
}
