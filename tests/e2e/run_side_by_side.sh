#!/usr/bin/env bash
# End to end on a real X server with openbox: the main window of the Linux tool (Qt on xcb) and of
# the Windows program under Wine, one after the other on the same X server and window manager, as
# they open and with the weapon file loaded, measured part by part on their pixels
# (window_parts.py): the edit boxes' and the list view's frames, the buttons, the texts, the group
# boxes' captions on their frame lines, the check box, the list view's header, grid, cells and
# scroll bars, and the status bar's panels. The two must agree within a pixel (a status-bar
# panel's edge within two, a text's ink within three: two font rasterisers) and lie where the
# form places them. The measurements go to <build>/e2e/side-by-side.txt, the two windows side by
# side (Linux left, Wine right) to <build>/e2e/side-by-side-opened.png and -loaded.png.
#   run_side_by_side.sh [<Linux build>] [<Windows build>]
set -euo pipefail
build=$(realpath "${1:-build}")
windows_build=$(realpath "${2:-$build/../build-windows}")
here=$(dirname "$0")
out="$build/e2e"
work="$out/side-by-side"
mkdir -p "$work"
exe="$windows_build/app/poison-weapon-editor.exe"
tool="$build/app/poison-weapon-editor"
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$exe" ] || fail "no Windows program at $exe (scripts/build-windows.sh builds it)"
E2E_COMPOSITOR=0 source "$here/xvfb_session.sh"
source "$here/tool_windows.sh"
source "$here/edit_session.sh"

"$here/../../scripts/wine-prefix.sh" "$windows_build/wine-prefix"
export WINEPREFIX="$windows_build/wine-prefix"
export WINEDEBUG=-all
export LANG=C.UTF-8 LC_ALL=C.UTF-8
fixture=$(realpath "$here/../fixtures/weapon/PoisonWeapon.txt")

# shoot <main window> <name>: with the pointer away from the window (no hovered button or row),
# the window as a person sees it, its frame included, to $work/<name>.png, and its client area's
# pixels to $work/<name>.rgb. Prints the client area's size and the whole window's.
shoot() {
  local info x y w h extents left right top bottom
  xdotool mousemove 1 1
  sleep 0.4
  import -window root "$work/$2-screen.png"
  info=$(xwininfo -id "$1")
  x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  w=$(awk '/Width:/ {print $NF}' <<<"$info")
  h=$(awk '/Height:/ {print $NF}' <<<"$info")
  # The window manager's frame around the client window: left, right, top, bottom.
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
  read -r left right top bottom <<<"${extents:-0 0 0 0}"
  convert "$work/$2-screen.png" -crop "${w}x$h+$x+$y" +repage -depth 8 "rgb:$work/$2.rgb"
  convert "$work/$2-screen.png" \
    -crop "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))" +repage \
    "$work/$2.png"
  rm -f "$work/$2-screen.png"
  echo "${w}x$h $((w + left + right))x$((h + top + bottom))"
}

# load <main window> <weapon file as the dialog takes it>: "打开文本" at (196, 123), 92 x 24,
# then the path in the open-file dialog.
load() {
  click_at "$1" 242 135
  e2e_within 5 dialog_focused || fail "the open-file dialog did not open"
  sleep 0.5
  xdotool type --delay 10 "$2"
  xdotool key Return
  e2e_within 5 dialog_gone || fail "the open-file dialog did not close"
  sleep 0.5
}

# show <side> <weapon file> <command...>: starts the program, shoots its main window as it opened
# and with the weapon file loaded, then closes it with Esc. Sets size (the client area's) and
# outer (the whole window's).
size=
outer=
show() {
  local side=$1 file=$2 pid main
  shift 2
  "$@" >"$work/$side.log" 2>&1 &
  pid=$!
  e2e_pids+=("$pid")
  e2e_within 30 main_shown || fail "the main window of the $side program never appeared"
  main=$shown_main
  sleep 1
  read -r size outer <<<"$(shoot "$main" "$side-opened")"
  load "$main" "$file"
  shoot "$main" "$side-loaded" >/dev/null
  xdotool key Escape
  e2e_within 10 e2e_gone "$pid" || kill "$pid" 2>/dev/null || true
}

show wine "Z:${fixture//\//\\}" wine "$exe"
size_wine=$size outer_wine=$outer
timeout 10 wineserver -k 2>/dev/null || true
show linux "$fixture" env QT_QPA_PLATFORM=xcb "$tool"
size_linux=$size outer_linux=$outer
echo "on the screen: Linux $outer_linux (client area $size_linux), Wine $outer_wine ($size_wine)"

# The pictures side by side, Linux left, Wine right, a white gap between.
for state in opened loaded; do
  convert "$work/linux-$state.png" -size 8x1 xc:white "$work/wine-$state.png" -background white \
    +append +repage "$out/side-by-side-$state.png"
done

code=0
python3 "$here/window_parts.py" "$size_linux" "$work/linux-opened.rgb" "$work/linux-loaded.rgb" \
  "$size_wine" "$work/wine-opened.rgb" "$work/wine-loaded.rgb" >"$out/side-by-side.txt" || code=$?
cat "$out/side-by-side.txt"
[ "$code" -eq 0 ] || fail "the Linux window and the Windows program's differ (see above)"
echo "PASS: the main window's parts agree on Linux and under Wine and lie at their places"
