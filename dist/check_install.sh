#!/usr/bin/env bash
# Installs a build into a temporary folder and checks it as a desktop, a software centre and a
# packager see it: the validators pass, the designer starts as its menu entry starts it, the
# installed zelpage runs, the desktop knows the designer's file types, the manual page and the
# bash completion know every command that "zelpage --help" lists, and lintian finds no error in
# the Debian package; in a hardened build (a release build), no hardening flag is missing from
# the packaged programs either.
#
#     check_install.sh CMAKE BUILD_FOLDER APP_ID [hardened|plain]
set -uo pipefail
cmake=$1 build=$2 id=$3 hardening=${4:-plain}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A prefix other than /usr: the install must not depend on where it lands.
prefix=$tmp/usr
if ! "$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
  cat "$tmp/install.log" >&2
  echo "FAIL: cmake --install" >&2
  exit 1
fi
share=$prefix/share

desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
# The programs' modules, loaded on first use, and the versions check's fetch helper, in the
# program's private library folder.
modules="lib/zelpages/zelpages-fetch lib/zelpages/libzelpages_print.so
  lib/zelpages/libzelpages_drawing.so"
[ -x "$prefix/lib/zelpages/zelpages-fetch" ] || fail "not installed: lib/zelpages/zelpages-fetch"
for file in "$prefix/bin/zelpages" "$prefix/bin/zelpage" "$desktop" "$metainfo" \
  "$prefix/lib/zelpages/zelpages-fetch" "$prefix/lib/zelpages/libzelpages_print.so" \
  "$prefix/lib/zelpages/libzelpages_drawing.so" \
  "$share/man/man1/zelpage.1.gz" "$share/man/man1/zelpages.1.gz" \
  "$share/bash-completion/completions/zelpage" "$share/doc/zelpages/LICENSE" \
  "$share/doc/zelpages/copyright" "$share/doc/zelpages/changelog.gz" \
  "$share/zelpages/translations/zelpages_de.qm" "$share/zelpages/translations/zelpages_fr.qm"; do
  [ -f "$file" ] || fail "not installed: ${file#"$prefix"/}"
done

desktop-file-validate "$desktop" || fail "desktop-file-validate $id.desktop"
appstreamcli validate --no-net "$metainfo" >"$tmp/appstream.log" 2>&1 ||
  { cat "$tmp/appstream.log" >&2; fail "appstreamcli validate $id.metainfo.xml"; }

# The menu entry opens the types of its files, which the desktop learns from the installed
# type definitions.
mime=$share/mime/packages/$id.xml
[ -f "$mime" ] || fail "not installed: ${mime#"$prefix"/}"
if update-mime-database "$share/mime" >"$tmp/mime.log" 2>&1; then
  grep -qx 'application/x-zelpages-set:\*\.zelset' "$share/mime/globs" ||
    fail "*.zelset is not a page set to the desktop"
  for type in application/x-zelpages-set application/x-zelpages-page; do
    grep -q "^MimeType=.*$type;" "$desktop" || fail "the menu entry does not open $type"
  done
else
  cat "$tmp/mime.log" >&2
  fail "update-mime-database refused $id.xml"
fi

# What the menu entry names is there: its program and its icon at every size.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
# The files the desktop would hand over stand in the line as %F; the start below hands none.
exec_line=${exec_line// %F/}
[ -x "$prefix/bin/${exec_line%% *}" ] || fail "Exec=$exec_line is not an installed program"
# The designer starts as the menu starts it (in a home of its own, photographed and closed).
mkdir -p "$tmp/start-home"
if ! (cd "$tmp/start-home" && HOME=$tmp/start-home XDG_CONFIG_HOME=$tmp/start-home/.config \
  PATH=$prefix/bin:$PATH QT_QPA_PLATFORM=offscreen ZEL_SCREENSHOT=$tmp/start.png \
  $exec_line >"$tmp/start.log" 2>&1) || [ ! -s "$tmp/start.png" ]; then
  cat "$tmp/start.log" >&2
  fail "the designer did not start from Exec=$exec_line"
fi
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
for size in 16 22 24 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$icon.png
  if [ ! -f "$png" ]; then
    fail "no ${size}x${size} icon"
    continue
  fi
  # Width and height, big-endian, at bytes 16 to 23 of the PNG header.
  read -r -a header < <(od -An -tu1 -j16 -N8 "$png")
  width=$(((header[2] << 8) + header[3]))
  height=$(((header[6] << 8) + header[7]))
  if [ "$width" != "$size" ] || [ "$height" != "$size" ]; then
    fail "${size}x${size}/apps/$icon.png is ${width}x${height}"
  fi
done
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"

# The installed zelpage runs, and the metainfo's release is its version.
zelpage=$prefix/bin/zelpage
if ! "$zelpage" --help >"$tmp/help.txt" 2>"$tmp/help.err"; then
  cat "$tmp/help.err" >&2
  fail "the installed zelpage --help failed"
fi
version=$("$zelpage" --version | sed -n 's/^zelpage //p')
[ -n "$version" ] || fail "zelpage --version printed no version"
grep -q "<release version=\"$version\"" "$metainfo" ||
  fail "the metainfo has no release $version"
gzip -dc "$share/man/man1/zelpage.1.gz" >"$tmp/zelpage.1"
grep -q "^\.TH ZELPAGE 1 .*\"ZelPages $version\"" "$tmp/zelpage.1" ||
  fail "the manual page is not of version $version"

# The installed zelpage makes a page set of the installed starter pages and splits it again.
starter=$share/zelpages/starter
if ! "$zelpage" set make "$tmp/set.zelset" 1="$starter/01-flight-thermal.dat" \
  12="$starter/12-map.dat" >"$tmp/set.err" 2>&1 ||
  ! "$zelpage" set split "$tmp/set.zelset" "$tmp/split" >"$tmp/split.txt" 2>"$tmp/set.err"; then
  cat "$tmp/set.err" >&2
  fail "the installed zelpage could not make and split a page set"
elif ! cmp -s "$tmp/split/12-map.dat" "$starter/12-map.dat"; then
  fail "zelpage set split did not give back the page of the set"
fi

# The installed zelpage draws through its drawing module, found in its own installation, and
# links no graphics library itself: a command that draws nothing never loads one.
if ! "$zelpage" export "$starter/01-flight-thermal.dat" "$tmp/page.png" >"$tmp/export.err" 2>&1; then
  cat "$tmp/export.err" >&2
  fail "the installed zelpage could not draw a page"
fi
if readelf -d "$zelpage" | grep -q 'NEEDED.*libQt6Gui'; then
  fail "the installed zelpage links the graphics library itself"
fi

# The commands of the help: the indented lines of its "Commands:" block.
commands=$(sed -n '/^Commands:/,/^$/{s/^  \([a-z][a-z-]*\) .*/\1/p}' "$tmp/help.txt")
[ -n "$commands" ] || fail "zelpage --help lists no commands"

for command in $commands; do
  grep -Eq "^\.SS \"?$command\"?\$" "$tmp/zelpage.1" ||
    fail "zelpage.1 has no section for the command \"$command\""
done
if command -v groff >/dev/null; then
  for page in zelpage zelpages; do
    warnings=$(gzip -dc "$share/man/man1/$page.1.gz" | groff -man -ww -z 2>&1)
    [ -z "$warnings" ] || fail "$page.1: $warnings"
  done
fi

# Bash completion, driven as bash drives it. zelpage ports finds its devices through the
# settings file, in a DeviceFolder of our own.
mkdir -p "$tmp/home/config" "$tmp/devices" "$tmp/work/pages"
printf '[Application]\nDeviceFolder=%s\n' "$tmp/devices" >"$tmp/home/config/ZelPages.cfg"
touch "$tmp/devices/ttyUSB0" "$tmp/devices/ttyS0"
touch "$tmp/work/club.dat" "$tmp/work/club.json" "$tmp/work/club.png" "$tmp/work/notes.txt" \
  "$tmp/work/club.zelset" "$tmp/work/club.pdf"
complete_line() {
  # Prints the completions of the command line $1 (the last word is the one completed),
  # sorted, on one line.
  (
    cd "$tmp/work" || exit 1
    export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/config PATH=$prefix/bin:$PATH
    # shellcheck source=/dev/null
    source "$share/bash-completion/completions/zelpage"
    local line=$1
    read -r -a COMP_WORDS <<<"$line"
    [ "${line: -1}" = " " ] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _zelpage zelpage "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
  )
}
expect_completion() {
  local got
  got=$(complete_line "$1")
  [ "$got" = "$2" ] || fail "completing \"$1\": \"$got\", expected \"$2\""
}
first_words=$(complete_line "zelpage ")
for command in $commands; do
  [[ " $first_words " == *" $command "* ]] || fail "bash completion lacks the command \"$command\""
done
expect_completion "zelpage up" "upload"
expect_completion "zelpage --v" "--version"
expect_completion "zelpage help ex" "export"
expect_completion "zelpage upload club.dat --page " "$(seq 1 12 | sort | tr '\n' ' ' | sed 's/ $//')"
expect_completion "zelpage upload club.dat --page = 1" "1 10 11 12"
expect_completion "zelpage upload club.dat --port " "$tmp/devices/ttyUSB0 auto"
expect_completion "zelpage upload --page 4 " "club.dat club.json pages"
expect_completion "zelpage upload club.dat --p" "--page --port"
expect_completion "zelpage check " "club.dat club.zelset pages"
expect_completion "zelpage set " "make split"
expect_completion "zelpage set make " "club.zelset pages"
expect_completion "zelpage set make club.zelset 9" "9="
expect_completion "zelpage set make club.zelset 4 = " "club.dat club.json pages"
expect_completion "zelpage set split " "club.zelset pages"
expect_completion "zelpage set split club.zelset " "pages"
expect_completion "zelpage export club.dat club.png --" "--format --help"
expect_completion "zelpage export club.dat club.png --format " "bmp png"
expect_completion "zelpage sheet club.zelset - --format = " "pdf png"
expect_completion "zelpage build " "club.json pages"
expect_completion "zelpage build club.json " "club.dat pages"
expect_completion "zelpage export club.dat " "club.png pages"
expect_completion "zelpage export club.dat club.png " ""
expect_completion "zelpage upload club.dat --page 4 " "club.dat club.json pages"
expect_completion "zelpage upload --set " "club.zelset pages"
expect_completion "zelpage sheet " "club.zelset pages"
expect_completion "zelpage sheet club.zelset " "club.pdf club.png pages"

# The Debian package as Debian's own checker sees it: no error (warnings are advice).
cpack=${cmake%cmake}cpack
if ! (cd "$build" && "$cpack" -G DEB -B "$tmp/deb" >"$tmp/cpack.log" 2>&1); then
  cat "$tmp/cpack.log" >&2
  fail "cpack could not build the Debian package"
else
  deb=$(find "$tmp/deb" -maxdepth 1 -name '*.deb' | head -n 1)
  lintian -I --no-tag-display-limit "$deb" >"$tmp/lintian.log" 2>&1
  if grep -q '^E: ' "$tmp/lintian.log"; then
    grep '^E: ' "$tmp/lintian.log" >&2
    fail "lintian reports errors in the Debian package"
  fi
  if [ "$hardening" = hardened ]; then
    if grep -q 'hardening-' "$tmp/lintian.log"; then
      grep 'hardening-' "$tmp/lintian.log" >&2
      fail "lintian finds hardening missing in the Debian package"
    fi
    dpkg-deb -x "$deb" "$tmp/unpacked"
    for program in bin/zelpages bin/zelpage $modules; do
      elf=$tmp/unpacked/usr/$program
      # Each listing is read whole before it is searched: grep -q stops at the first match, and
      # under pipefail the listing cut short would count as a failure.
      dynamic=$(readelf -d "$elf") segments=$(readelf -lW "$elf") symbols=$(readelf -W --dyn-syms "$elf")
      grep -Eq 'BIND_NOW|FLAGS_1.* NOW' <<<"$dynamic" || fail "$program is not linked with BIND_NOW"
      grep -q GNU_RELRO <<<"$segments" || fail "$program has no RELRO segment"
      grep -q '__stack_chk_fail' <<<"$symbols" || fail "$program has no stack protector"
      # A module that calls none of the functions fortifying checks has nothing to check.
      if ! grep -q '__[a-z]*_chk@' <<<"$symbols" &&
        { [[ $program == bin/* ]] || grep -Eq ' (str[a-z]*cpy|str[a-z]*cat|v?s?n?printf|f?read)@' <<<"$symbols"; }; then
        fail "$program calls no checked (fortified) function"
      fi
    done
  fi
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "Installed into a temporary folder and checked: validators, start, zelpage, manual, completion."
