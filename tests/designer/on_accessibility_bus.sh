#!/usr/bin/env bash
# Runs a program on a virtual X display with a session bus and an accessibility bus of its own,
# as a screen reader's desktop has them: either the reader of the designer's accessibility tree
# (accessibility_tree.py, "tree") or a test program ("run"). Where no virtual display or session
# bus is at hand (or, for the tree, no AT-SPI reader for Python) the test is skipped (exit 77).
# usage: on_accessibility_bus.sh tree DESIGNER [TREE_FILE]
#        on_accessibility_bus.sh run PROGRAM [ARGS...]
set -u
here=$(cd "$(dirname "$0")" && pwd)
skip() {
  echo "SKIPPED: $*"
  exit 77
}
command -v Xvfb >/dev/null 2>&1 || skip "no Xvfb"
command -v dbus-run-session >/dev/null 2>&1 && command -v dbus-send >/dev/null 2>&1 ||
  skip "no dbus-run-session"
mode=$1
shift
if [ "$mode" = tree ]; then
  # The reader comes with the system's Python, which a Python of one's own may not see.
  python=
  for candidate in /usr/bin/python3 python3; do
    if command -v "$candidate" >/dev/null 2>&1 && "$candidate" -c 'import pyatspi' 2>/dev/null; then
      python=$candidate
      break
    fi
  done
  [ -n "$python" ] || skip "no python3 with pyatspi (python3-pyatspi)"
  set -- "$python" "$here/accessibility_tree.py" "$@"
fi

if [ -z "${ZEL_ON_SESSION_BUS:-}" ]; then
  # A runtime folder of its own: the accessibility bus puts its socket there, and two runs at
  # once (ctest -j) would otherwise take each other's.
  runtime=$(mktemp -d)
  ZEL_ON_SESSION_BUS=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$0" run "$@" 2>&1
  status=$?
  rm -rf "$runtime"
  exit $status
fi

# The accessibility bus is started as a screen reader's desktop starts it; a program finds it
# only once it runs.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null 2>&1 || skip "no accessibility bus (at-spi2-core)"

source "$here/../support/virtual_display.sh"
start_virtual_display
home=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$home"' EXIT
# The versions check must never reach out of the machine: it asks a closed local port.
mkdir -p "$home/.config"
printf '[Application]\nVersionsUrl=http://127.0.0.1:9/brevona.inf\n' >"$home/.config/ZelPages.cfg"
HOME=$home XDG_RUNTIME_DIR=$home DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
