#!/usr/bin/env bash
# End to end on a real X server with openbox: the Windows program under Wine, in a locale that is
# not Chinese (Wine's ANSI code page is then 1252), driven with the real pointer and keyboard. The
# splash plays, the main window comes with its Chinese caption, a load through the file dialog, a
# row pick, a modify, an add, a delete and an export; the same session on the Linux tool must
# leave the same export file, byte for byte. "关闭软件" then plays the collapse and the program
# ends with exit code 0. Screenshots go to <build>/e2e/wine-*.png.
#   run_wine_tool.sh [<Linux build>] [<Windows build>]
set -euo pipefail
build=$(realpath "${1:-build}")
windows_build=$(realpath "${2:-$build/../build-windows}")
here=$(dirname "$0")
out="$build/e2e"
mkdir -p "$out"
exe="$windows_build/app/poison-weapon-editor.exe"
tool="$build/app/poison-weapon-editor"
[ -x "$exe" ] || { echo "FAIL: no Windows program at $exe (scripts/build-windows.sh builds it)" >&2; exit 1; }
E2E_COMPOSITOR=0 source "$here/xvfb_session.sh"
source "$here/tool_windows.sh"
source "$here/edit_session.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

# Wine's own prefix for the build tree (made once, with Windows' links from its dialog fonts to
# a CJK font): a user's settings never leak in.
"$here/../../scripts/wine-prefix.sh" "$windows_build/wine-prefix"
export WINEPREFIX="$windows_build/wine-prefix"
export WINEDEBUG=-all
export LANG=C.UTF-8 LC_ALL=C.UTF-8
fixture=$(realpath "$here/../fixtures/weapon/PoisonWeapon.txt")
export_name="新PoisonWeapon.txt"
rm -f "$windows_build/app/$export_name" "$build/app/$export_name"

# The Windows program.
start=$(e2e_now)
wine "$exe" >"$out/wine-tool.log" 2>&1 &
wine_pid=$!
splash_mapped() { [[ "$(xwininfo -root -tree 2>/dev/null || true)" == *495x331+* ]]; }
e2e_within 20 splash_mapped || fail "the splash window was never mapped"
sleep 0.6
import -window root "$out/wine-splash.png"
e2e_within 20 main_shown || fail "the main window never appeared"
echo "main window shown $(($(e2e_now) - start)) ms after start (Wine's own start included)"
main=$shown_main
sleep 0.5
import -window root "$out/wine-main-window.png"
caption=$(xdotool getwindowname "$main")
[[ "$caption" == "蛇牙工坊_KRV引擎【兼容ORLA】V1.1" ]] || fail "the caption reads '$caption'"

edit_session "$main" "Z:${fixture//\//\\}" "$out/wine" || fail "the edit session under Wine"
[ -f "$windows_build/app/$export_name" ] || fail "the Windows program wrote no $export_name next to itself"

# "关闭软件" at (290, 123), 92 x 24: the collapse, read from the window's sizes, then the end.
watch_collapse "$main" "$out/wine-closing-sizes.txt"
click_at "$main" 336 135
for i in 1 2 3; do import -window root "$out/wine-closing-$i.png" || true; done
collapse_seen "$out/wine-closing-sizes.txt" || fail "the closing animation"
e2e_within 10 e2e_gone "$wine_pid" || fail "the Windows program did not end after the collapse"
code=0
wait "$wine_pid" || code=$?
[ "$code" -eq 0 ] || fail "the Windows program ended with exit code $code"

# The same session on the Linux tool.
QT_QPA_PLATFORM=xcb "$tool" >"$out/wine-linux-tool.log" 2>&1 &
linux_pid=$!
e2e_pids+=("$linux_pid")
e2e_within 8 main_shown || fail "the Linux tool's main window never appeared"
sleep 0.5
edit_session "$shown_main" "$fixture" "$out/wine-linux" || fail "the edit session on Linux"
kill "$linux_pid" 2>/dev/null || true

cmp "$windows_build/app/$export_name" "$build/app/$export_name" ||
  fail "the Windows program's export differs from the Linux tool's"
echo "PASS: under Wine, splash, Chinese caption, load, pick, modify, add, delete, the same export as on Linux, collapse, exit code 0"
