#!/usr/bin/env bash
# Configures and builds one build tree.
#   scripts/build.sh <dir> [cmake options...]         everything: the tool, the tests, the
#                                                     benchmarks, the examples, the fuzz targets
#   scripts/build.sh --tool <dir> [cmake options...]  the tool alone (build/app/...)
# --tool configures a new tree without tests, benchmarks, examples and fuzz targets, so that only
# what the tool needs must be installed; a tree configured before keeps its options, and only the
# tool's own targets are built in it.
set -euo pipefail
cd "$(dirname "$0")/.."
tool_only=0
if [ "${1:-}" = --tool ]; then
  tool_only=1
  shift
fi
dir=${1:-build}
shift || true

if [ $tool_only = 1 ]; then
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    set -- -DBUILD_TESTING=OFF -DWEAPON_BUILD_BENCHMARKS=OFF -DWEAPON_BUILD_EXAMPLES=OFF \
      -DWEAPON_BUILD_FUZZERS=OFF "$@"
  fi
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)" --target poison-weapon-editor
else
  cmake -S . -B "$dir" -G Ninja -DBUILD_TESTING=ON -DWEAPON_BUILD_BENCHMARKS=ON \
    -DWEAPON_BUILD_EXAMPLES=ON -DWEAPON_BUILD_FUZZERS=ON "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
fi
