#!/usr/bin/env bash
# The Windows program's benchmarks under Wine, with the Linux build's figures beside them:
#   bench/windows_bench.sh [windows build dir] [linux build dir]
# (build-windows and build by default; the Windows tree configured with -DWEAPON_BUILD_BENCHMARKS=ON).
# Builds the Windows benchmark targets, then prints in one run: the time from the program's entry to
# the main window (windows_entry_bench, the tool's own start-up timed from inside, beside the Linux
# build's startup_bench when it is there, or LINUX_ENTRY_MS), the time from launch to the main
# window (windows_startup_bench on the stripped .exe as shipped), the 100,000-line load through the
# main window against the reader alone and the 2,000,000-line load (windows_editor_bench; the Linux editor_bench beside
# it when it is there), and the .exe's size stripped as scripts/package-windows.sh ships it and
# unstripped.
# Wine runs in a prefix of its own made by scripts/wine-prefix.sh (BENCH_WINEPREFIX, or one per
# given display, under the temporary folder), on $DISPLAY, or, when none is given, on an X server of its
# own with a window manager (tests/support/windows/on_desktop.sh), as a Windows desktop always has
# one.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ]; then
  BENCH_OWN_DISPLAY=1 exec tests/support/windows/on_desktop.sh "$0" "$@"
fi
win=$(realpath -m "${1:-build-windows}")
linux=$(realpath -m "${2:-build}")
fail() { echo "windows_bench: $*" >&2; exit 1; }
[ -f "$win/build.ninja" ] || fail "no Windows build tree in $win"

ninja -C "$win" -j2 windows_editor_bench windows_startup_bench windows_entry_bench \
  poison-weapon-editor >/dev/null ||
  fail "the benchmark targets do not build in $win (configured with -DWEAPON_BUILD_BENCHMARKS=ON?)"

work=$(mktemp -d)
cleanup() {
  # Wine's session on a display of our own ends with it.
  if [ -n "${BENCH_OWN_DISPLAY:-}" ] && [ -n "${prefix:-}" ]; then
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# A Wine session keeps the display it started with: one prefix per given display, and one for the
# displays of our own, whose session ends with them.
session=${DISPLAY//[:.]/-}
[ -z "${BENCH_OWN_DISPLAY:-}" ] || session=-own
prefix=$(realpath -m "${BENCH_WINEPREFIX:-${TMPDIR:-/tmp}/poison-weapon-bench-wine$session}")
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
linux_entry=${LINUX_ENTRY_MS:-}
if [ -z "$linux_startup" ] && [ -x "$linux/bench/startup_bench" ]; then
  echo "== Linux startup_bench ($linux)"
  QT_QPA_PLATFORM=offscreen "$linux/bench/startup_bench" >"$work/linux-startup.txt" 2>/dev/null ||
    true
  show "$work/linux-startup.txt"
  linux_startup=$(sed -n 's/^median of .* main window shown \([0-9.]*\) ms after process.*/\1/p' \
    "$work/linux-startup.txt")
  [ -n "$linux_entry" ] || linux_entry=$(sed -n \
    's/^median of .* main window shown \([0-9.]*\) ms after the program.s entry.*/\1/p' \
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

# The tool's start-up timed from the program's entry: one start per process, the first one
# unmeasured (Wine's server and caches come up), then the medians of three.
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'; }
echo "== windows_entry_bench (Wine, DISPLAY=$DISPLAY): one warm-up start, then three"
: >"$work/entry-figures.txt"
for run in 0 1 2 3; do
  run_wine "$win/bench/windows/windows_entry_bench.exe" >"$work/entry.txt" ||
    { cat "$work/entry.txt"; fail "windows_entry_bench failed"; }
  echo " start $run$([ "$run" = 0 ] && echo ' (warm-up)')"
  show "$work/entry.txt"
  [ "$run" = 0 ] || figures_of "$work/entry.txt" >>"$work/entry-figures.txt"
done
column_median() { awk -v c="$1" '{ print $c }' "$work/entry-figures.txt" | median; }
w_entry=$(column_median 1)
w_first_tick=$(column_median 2)
w_tick=$(column_median 3)
w_build=$(column_median 5)
w_hand_over=$(column_median 6)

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
printf '%-58s %12s %12s %s\n' "main window after the program's entry" "$w_entry" \
  "${linux_entry:--}" "$(ratio "$w_entry" "$linux_entry") (goal <= 1.05)"
printf '%-58s %12s %12s %s\n' "  first frame tick after the entry" "$w_first_tick" "-" ""
printf '%-58s %12s %12s %s\n' "  a frame tick (median)" "$w_tick" "-" ""
printf '%-58s %12s %12s %s\n' "  the main window's build (creation to show)" "$w_build" "-" ""
printf '%-58s %12s %12s %s\n' "  the hand-over tick" "$w_hand_over" "-" ""
printf '%-58s %12s %12s %s\n' "main window after the process's creation" "$w_created" \
  "${linux_startup:--}" "$(ratio "$w_created" "$linux_startup")"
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
