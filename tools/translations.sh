#!/usr/bin/env bash
# The window's catalogues against the code's texts.
#   translations.sh check  LUPDATE SOURCE_DIR   fails when a text is missing or unfinished
#   translations.sh update LUPDATE SOURCE_DIR   brings new texts into translations/*.ts
# Both read the same files as the build's update_translations target: src/ without src/app.
set -euo pipefail
mode=$1 lupdate=$2 source=$3
cd "$source"
mapfile -t files < <(find src \( -name '*.cpp' -o -name '*.h' \) -not -path 'src/app/*' | sort)
catalogues=(translations/zelpages_de.ts translations/zelpages_fr.ts)
# As translations/CMakeLists.txt gives them to lupdate.
options=(-silent -I src -locations none -no-obsolete -tr-function-alias 'QT_TR_NOOP+=ZEL_COMMAND_TEXT')

# Runs lupdate on the code into the catalogues named. Its note that a namespace "lacks Q_OBJECT
# macro" (texts of namespace-level tables) says nothing wrong and is left out.
run_lupdate() {
  local log
  log=$("$lupdate" "${options[@]}" "${files[@]}" -ts "$@" 2>&1) || { echo "$log" >&2; exit 1; }
  printf '%s\n' "$log" | grep -v -e 'lacks Q_OBJECT macro' -e '^$' >&2 || true
}

case $mode in
update)
  run_lupdate "${catalogues[@]}"
  ;;
check)
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  copies=()
  for catalogue in "${catalogues[@]}"; do
    cp "$catalogue" "$tmp/"
    copies+=("$tmp/$(basename "$catalogue")")
  done
  run_lupdate "${copies[@]}"
  failed=0
  for copy in "${copies[@]}"; do
    # A text new to the catalogue comes in unfinished, as one not yet translated stays.
    missing=$(awk '/<source>/ { source = $0 }
      /<translation type="unfinished"/ { sub(/^ *<source>/, "  ", source); sub(/<\/source>.*/, "", source); print source }' "$copy")
    if [ -n "$missing" ]; then
      echo "translations/$(basename "$copy") lacks these texts (run tools/translations.sh update):"
      echo "$missing"
      failed=1
    fi
  done
  exit $failed
  ;;
*)
  echo "usage: $0 check|update LUPDATE SOURCE_DIR" >&2
  exit 2
  ;;
esac
