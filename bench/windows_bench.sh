#!/usr/bin/env bash
# The Windows program's benchmarks under Wine, with the Linux build's figures beside them:
#   bench/windows_bench.sh [windows build dir] [linux build dir]
# (build-windows and build by default; the Windows tree configured with -DWEAPON_BUILD_BENCHMARKS=ON).
# Builds the Windows benchmark targets, then prints in one run: the time from launch to the main
# window (windows_startup_bench on the stripped .exe as shipped; the Linux build's startup_bench
# when it is there, or LINUX_STARTUP_MS), the 100,000-line load through the main window against
# the reader alone and the 2,000,000-line load (windows_editor_bench; the Linux editor_bench beside
# it when it is there), and the .exe's size stripped as scripts/package-windows.sh ships it and
# unstripped.
# Wine runs in a prefix of its own made by scripts/wine-prefix.sh (BENCH_WINEPREFIX, or one per
# display under the temporary folder), on $DISPLAY, or on an Xvfb display started here and ended
# at the end when none is given.
set -euo pipefail
cd "$(dirname "$0")/.."
win=$(realpath -m "${1:-build-windows}")
linux=$(realpath -m "${2:-build}")
fail() { echo "windows_bench: $*" >&2; exit 1; }
[ -f "$win/build.ninja" ] || fail "no Windows build tree in $win"

ninja -C "$win" -j2 windows_editor_bench windows_startup_bench poison-weapon-editor >/dev/null ||
  fail "the benchmark targets do not build in $win (configured with -DWEAPON_BUILD_BENCHMARKS=ON?)"

work=$(mktemp -d)
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# A display: the one given, else a free one for an Xvfb of our own.
if [ -z "${DISPLAY:-}" ]; then
  number=90
  while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
  Xvfb ":$number" -screen 0 1280x800x24 >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=:$number
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
fi
# A Wine session keeps the display it started with: one prefix per display.
prefix=$(realpath -m "${BENCH_WINEPREFIX:-${TMPDIR:-/tmp}/poison-weapon-bench-wine${DISPLAY//[:.]/-}}")
./scripts/wine-prefix.sh "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all
run_wine() { wine "$@" | tr -d '\r'; }

# The last "figures ..." line of a benchmark's output, its other lines shown as they come.
figures_of() { sed -n 's/^figures //p' "$1" | tail -1; }
show() { grep -v '^figures ' "$1" | sed 's/^/  /'; }

# Sizes: the shipped .exe is stripped as scripts/package-windows.sh does it.
exe=$win/app/poison-weapon-editor.exe
mkdir -p "$work/shipped"
x86_64-w64-mingw32-strip --strip-all -o "$work/shipped/poison-weapon-editor.exe" "$exe"
unstripped=$(stat -c %s "$exe")
stripped=$(stat -c %s "$work/shipped/poison-weapon-editor.exe")

# Linux figures, when that build has its benchmarks (brought up to date first when it can be).
if [ -f "$linux/build.ninja" ]; then
  ninja -C "$linux" -j2 startup_bench editor_bench >/dev/null 2>&1 ||
    echo "windows_bench: the Linux benchmarks do not build in $linux; their figures are left out" >&2
fi
linux_startup=${LINUX_STARTUP_MS:-}
if [ -z "$linux_startup" ] && [ -x "$linux/bench/startup_bench" ]; then
  echo "== Linux startup_bench ($linux)"
  QT_QPA_PLATFORM=offscreen "$linux/bench/startup_bench" >"$work/linux-startup.txt" 2>/dev/null ||
    true
  show "$work/linux-startup.txt"
  linux_startup=$(sed -n 's/^median of .* main window shown \([0-9.]*\) ms.*/\1/p' \
    "$work/linux-startup.txt")
fi
linux_load=
linux_reader=
linux_large=
if [ -x "$linux/bench/editor_bench" ]; then
  echo "== Linux editor_bench ($linux)"
  QT_QPA_PLATFORM=offscreen "$linux/bench/editor_bench" >"$work/linux-editor.txt" 2>/dev/null ||
    true
  show "$work/linux-editor.txt"
  linux_load=$(sed -n 's/^load   (file to table[^:]*: *\([0-9.]*\) ms.*/\1/p' "$work/linux-editor.txt")
  linux_reader=$(sed -n 's/^reader (file on disk to rows): *\([0-9.]*\) ms.*/\1/p' \
    "$work/linux-editor.txt")
  linux_large=$(sed -n 's/^load of 2,000,000 lines (median of 3): *\([0-9.]*\) ms.*/\1/p' \
    "$work/linux-editor.txt")
fi

echo "== windows_startup_bench (the stripped .exe, Wine, DISPLAY=$DISPLAY)"
run_wine "$win/bench/windows/windows_startup_bench.exe" ${linux_startup:+--linux "$linux_startup"} \
  "$(winepath -w "$work/shipped/poison-weapon-editor.exe")" >"$work/startup.txt" ||
  { cat "$work/startup.txt"; fail "windows_startup_bench failed"; }
show "$work/startup.txt"
read -r w_splash w_main w_created <<<"$(figures_of "$work/startup.txt")"

echo "== windows_editor_bench (Wine)"
run_wine "$win/bench/windows/windows_editor_bench.exe" >"$work/editor.txt" ||
  { cat "$work/editor.txt"; fail "windows_editor_bench failed"; }
show "$work/editor.txt"
read -r w_load w_reader w_ratio w_large w_painted <<<"$(figures_of "$work/editor.txt")"

# The summary: Windows, Linux beside it, and the goals.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "" || b + 0 == 0) print "-"; else printf "%.3f", a / b }'; }
mb() { awk -v b="$1" 'BEGIN { printf "%.2f MB (%.2f MiB)", b / 1e6, b / 1048576 }'; }
echo
echo "== Summary (milliseconds; the Linux build beside, where it ran)"
printf '%-58s %12s %12s %s\n' "figure" "Windows" "Linux" "Windows/Linux, goal"
printf '%-58s %12s %12s %s\n' "main window after the process's creation" "$w_created" \
  "${linux_startup:--}" "$(ratio "$w_created" "$linux_startup") (goal <= 1.05)"
printf '%-58s %12s %12s %s\n' "main window after launch (CreateProcess)" "$w_main" \
  "${linux_startup:--}" "$(ratio "$w_main" "$linux_startup")"
printf '%-58s %12s %12s %s\n' "splash on screen after launch" "$w_splash" "-" ""
printf '%-58s %12s %12s %s\n' "load of 100,000 lines through the main window" "$w_load" \
  "${linux_load:--}" "$(ratio "$w_load" "$linux_load")"
printf '%-58s %12s %12s %s\n' "the same, with the list repainted" "$w_painted" "-" ""
printf '%-58s %12s %12s %s\n' "reader alone (file on disk to rows)" "$w_reader" \
  "${linux_reader:--}" "$(ratio "$w_reader" "$linux_reader")"
printf '%-58s %12s %12s %s\n' "load / reader alone" "$w_ratio" \
  "$(ratio "$linux_load" "$linux_reader")" "(goal <= 1.5 x)"
printf '%-58s %12s %12s %s\n' "load of 2,000,000 lines" "$w_large" "${linux_large:--}" \
  "$(ratio "$w_large" "$linux_large") (goal <= 1000 ms)"
echo ".exe stripped as shipped: $stripped bytes, $(mb "$stripped") (goal <= 4 MB)"
echo ".exe unstripped:          $unstripped bytes, $(mb "$unstripped")"
