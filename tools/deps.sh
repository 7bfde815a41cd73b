# Sourced by ./run and ./test: installs the Debian packages the build, the tests and the
# virtual display need, and only when something is missing.
# shellcheck shell=bash

ZEL_PACKAGES=(
  cmake ninja-build g++ pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev
  # the window's catalogues (lupdate, lrelease and their CMake functions) and Qt's own
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libgl-dev libgtest-dev libgmock-dev
  fonts-liberation2 fontconfig
  xvfb xauth
  # the window under a dark desktop theme read through the GTK platform theme
  qt6-gtk-platformtheme
  # the accessibility tree read as a screen reader reads it, on a bus of the test's own
  at-spi2-core python3-pyatspi dbus-daemon
  # checking the installed files, building the .deb and checking it
  desktop-file-utils appstream groff-base dpkg-dev lintian
  # reading back the printed sheet
  poppler-utils
  # time and peak memory in bench/hostile_devices.sh
  time
)

zel_missing_packages() {
  local pkg missing=()
  for pkg in "${ZEL_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  echo "${missing[@]}"
}

zel_ensure_packages() {
  if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
    echo "This system has no apt-get. Install these packages (or their equivalents) and run again:" >&2
    echo "  ${ZEL_PACKAGES[*]}" >&2
    return 1
  fi
  local missing
  missing=$(zel_missing_packages)
  [ -z "$missing" ] && return 0
  echo "Installing: $missing"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  # shellcheck disable=SC2086
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}
