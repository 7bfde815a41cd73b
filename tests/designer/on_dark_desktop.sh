#!/usr/bin/env bash
# Runs a test program on a virtual X display under a dark GNOME-family desktop theme, read
# through the GTK platform theme: either named (QT_QPA_PLATFORMTHEME=gtk3) or, with "auto", left
# for Qt to choose from the desktop's name. Without Xvfb the program runs offscreen, where no
# desktop theme loads, and its tests skip themselves.
# usage: on_dark_desktop.sh gtk3|auto PROGRAM [ARGS...]
set -u
theme=$1
shift
export XDG_CURRENT_DESKTOP=GNOME GTK_THEME=Adwaita:dark
if [ "$theme" = gtk3 ]; then
  export QT_QPA_PLATFORMTHEME=gtk3
else
  unset QT_QPA_PLATFORMTHEME
fi
if ! command -v Xvfb >/dev/null 2>&1; then
  exec env QT_QPA_PLATFORM=offscreen "$@"
fi
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
xvfb=$!
read -r display <"$fifo"
rm -f "$fifo"
# The X keyboard library reads its names with strndup past their terminator, which strict string
# checks would report against the test.
export ASAN_OPTIONS="${ASAN_OPTIONS//strict_string_checks=1/strict_string_checks=0}"
# What the X and GL libraries keep for the life of the process is matched by the suppressions
# only through a whole stack: those libraries have no frame pointers, and the fast walk stops in
# them (or in the GL driver, which is unloaded before the leak check).
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null' EXIT
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
