#!/usr/bin/env bash
# Installs the missing packages that cross-compiling needs, then configures and builds the Windows
# program alone:
#   scripts/build-windows.sh [dir] [cmake options...]     dir: build-windows by default
# The program is <dir>/app/poison-weapon-editor.exe, one 64-bit GUI executable with the compiler's
# libraries linked in; it runs on Windows 7 SP1 to 11 as it is, and here under Wine
# (wine <dir>/app/poison-weapon-editor.exe). A new tree is configured with the mingw-w64 toolchain
# and without tests, benchmarks, examples and fuzz targets; a tree configured before keeps its
# options.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-windows}
shift || true

./scripts/deps.sh windows

if [ ! -f "$dir/CMakeCache.txt" ]; then
  set -- -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DBUILD_TESTING=OFF \
    -DWEAPON_BUILD_BENCHMARKS=OFF -DWEAPON_BUILD_EXAMPLES=OFF -DWEAPON_BUILD_FUZZERS=OFF "$@"
elif ! grep -q '^CMAKE_TOOLCHAIN_FILE:.*mingw-w64' "$dir/CMakeCache.txt"; then
  echo "build-windows: $dir is a tree for this machine, not for Windows; give another folder" >&2
  exit 1
fi
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)" --target poison-weapon-editor
