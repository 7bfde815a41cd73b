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
source "$(dirname "$0")/../support/virtual_display.sh"
start_virtual_display
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null' EXIT
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
