#!/usr/bin/env bash
# Installs the Debian packages that are missing: scripts/deps.sh tool (building and running the
# tool), scripts/deps.sh test (that, and everything the tests, benchmarks and fuzzing need) or
# scripts/deps.sh windows (cross-compiling the Windows program and running it under Wine).
set -euo pipefail
what=${1:-tool}

# Building and running the tool.
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev libxcb-shape0-dev
  libpng-dev
  qt6-translations-l10n
  fonts-wqy-microhei
)
if [ "$what" = windows ]; then
  packages=(
    # The build machine's compiler for the byte-block embedder, which runs during the build.
    build-essential cmake ninja-build
    # mingw-w64's 64-bit compiler with POSIX threads, Windows' headers and import libraries,
    # windres and objdump.
    g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
    # Running the program and its tests: Wine, GoogleTest's sources built for Windows.
    wine wine64 googletest fonts-wqy-microhei
    # The package.
    zip
  )
elif [ "$what" = test ]; then
  packages+=(
    # Unit tests, benchmarks and the fuzz targets.
    libqt6test6 libgtest-dev googletest
    clang libclang-rt-14-dev
    # The end-to-end runs: an X server, a window manager, a compositing manager, the real pointer
    # and keyboard, screenshots, a picture for the desktop.
    xvfb xauth x11-utils x11-xserver-utils xdotool imagemagick openbox xcompmgr feh
    # The stacking run's other window managers: icewm, and xfwm4 with its own compositing.
    icewm xfwm4
    # Chinese input through an input method on a session bus.
    dbus-x11 fcitx5 fcitx5-chinese-addons fcitx5-frontend-qt6 libglib2.0-bin
    desktop-file-utils
    python3
  )
elif [ "$what" != tool ]; then
  echo "usage: $0 [tool|test|windows]" >&2
  exit 2
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
