#!/usr/bin/env bash
# How long the run command takes to build the tool from a fresh clone, without ccache, on a
# machine that already has the packages: clones the committed tree into a scratch folder, times
# scripts/build.sh --tool there and prints the wall time, the CPU time, the CPU time shared out
# over the machine's cores (about the wall time of an otherwise idle machine) and the number of
# build steps. With --all it then builds everything else in the same tree (the test command's
# build) and prints the figures of the whole build and the tool's share of it.
# Usage: bench/fresh_tool_build.sh [--all]
set -euo pipefail
repo=$(realpath "$(dirname "$0")/..")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
git clone -q "$repo" "$scratch/clone"
cd "$scratch/clone"
cores=$(nproc)

# timed <command...>: runs the command, its output dropped; prints "<wall> <cpu>" in seconds.
timed() {
  local TIMEFORMAT='%R %U %S' times
  times=$( { time "$@" >/dev/null 2>&1; } 2>&1)
  awk '{ printf "%.1f %.1f\n", $1, $2 + $3 }' <<<"$times"
}
steps() { awk 'NR > 1' build/.ninja_log | wc -l; }
report() {
  awk -v label="$1" -v wall="$2" -v cpu="$3" -v cores="$cores" -v steps="$4" 'BEGIN {
    printf "%-6s wall %7.1f s   cpu %7.1f s   cpu / %d cores %6.1f s   %4d build steps\n",
      label, wall, cpu, cores, cpu / cores, steps }'
}

read -r tool_wall tool_cpu < <(timed ./scripts/build.sh --tool build)
tool_steps=$(steps)
report tool "$tool_wall" "$tool_cpu" "$tool_steps"
[ "${1:-}" = --all ] || exit 0

read -r rest_wall rest_cpu < <(timed ./scripts/build.sh build)
all_steps=$(steps)
all_wall=$(awk -v a="$tool_wall" -v b="$rest_wall" 'BEGIN { print a + b }')
all_cpu=$(awk -v a="$tool_cpu" -v b="$rest_cpu" 'BEGIN { print a + b }')
report all "$all_wall" "$all_cpu" "$all_steps"
awk -v tw="$tool_wall" -v aw="$all_wall" -v tc="$tool_cpu" -v ac="$all_cpu" \
  -v ts="$tool_steps" -v as="$all_steps" 'BEGIN {
    printf "tool / all: wall %.2f   cpu %.2f   build steps %.2f\n", tw / aw, tc / ac, ts / as }'
