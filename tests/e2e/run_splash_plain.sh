#!/usr/bin/env bash
# End to end on an X server WITHOUT a compositing manager: the splash must still show the
# patterned desktop through its frames. Screenshots taken while it plays must show the desktop's
# own pixels where a frame is fully transparent and the frame blended over the checkerboard where
# it is translucent (judged by splash_blend.py against the frame PNGs). Then the main window
# comes and the tool closes with exit code 0. Screenshots go to <build>/e2e/.
set -euo pipefail
build=$(realpath "${1:-build}")
here=$(dirname "$0")
frames_png=$(realpath "$here/../../assets/splash")
out="$build/e2e"
mkdir -p "$out"
export E2E_COMPOSITOR=0
source "$here/xvfb_session.sh"
source "$here/tool_windows.sh"

tool="$build/app/poison-weapon-editor"
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'e2e_stop; rm -rf "$work"' EXIT

# Nothing composes this desktop: no compositing manager of the session runs on this display.
for p in $(pgrep -x xcompmgr || true); do
  grep -qx "DISPLAY=$DISPLAY" < <(tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null || true) &&
    fail "a compositing manager runs on the display"
done

# The frames as raw RGBA, to compare the screen with.
mkdir -p "$work/frames"
convert "$frames_png"/frame*.png -depth 8 "rgba:$work/frames/%02d.rgba"
import -window root "$out/splash-plain-desktop.png"

QT_QPA_PLATFORM=xcb "$tool" >"$out/splash-plain-tool.log" 2>&1 &
tool_pid=$!
e2e_pids+=("$tool_pid")

# The splash: a 495 x 331 window without a name (listed once created); its place on the screen is
# the tree's last column (absolute coordinates).
splash_line() { xwininfo -root -tree 2>/dev/null | grep -m 1 ' 495x331+' || true; }
splash_created() { [ -n "$(splash_line)" ]; }
e2e_within 2 splash_created || fail "the splash window was never created"
read -r x y < <(splash_line | sed -E 's/.* \+(-?[0-9]+)\+(-?[0-9]+)$/\1 \2/')
echo "splash at ($x, $y)"
area="495x331+$x+$y"

# The window tree has the splash and not yet the main window (which opens before the splash goes).
splash_alone() {
  local tree
  tree=$(xwininfo -root -tree 2>/dev/null || true)
  [[ "$tree" == *" 495x331+"* && "$tree" != *'"蛇牙工坊'* ]]
}

# Screenshots while the frames play (each takes a few tens of milliseconds), until the splash
# goes; one is kept when the splash was alone before and after it. (Shots taken before the first
# frame shows, of the bare desktop, are skipped by the judge.)
rm -f "$out"/splash-plain-[0-9]*.png
shots=()
deadline=$(($(e2e_now) + 10000))
for i in $(seq 1 30); do
  if [ "$(e2e_now)" -ge "$deadline" ] || ! splash_alone; then break; fi
  import -window root "$out/splash-plain-$i.png" 2>/dev/null || continue
  splash_alone || break
  shots+=("$out/splash-plain-$i.png")
done
echo "${#shots[@]} screenshots of the splash"
[ ${#shots[@]} -gt 0 ] || fail "no screenshot of the splash"

convert "$out/splash-plain-desktop.png" -crop "$area" +repage -depth 8 "rgb:$work/desktop.rgb"
raw=()
for shot in "${shots[@]}"; do
  convert "$shot" -crop "$area" +repage -depth 8 "rgb:$work/$(basename "$shot" .png).rgb"
  raw+=("$work/$(basename "$shot" .png).rgb")
done
set +e
verdict=$(python3 "$here/splash_blend.py" "$work/frames" "$work/desktop.rgb" "${raw[@]}")
judged=$?
set -e
echo "$verdict"
[ "$judged" -eq 0 ] ||
  fail "the screenshots do not show the desktop through the splash (see $out/splash-plain-*.png)"
# The last shot that passed, under a fixed name: the splash over a desktop without composition.
cp "$out/$(sed -n 's/.*the last that passed: \(splash-plain-[0-9]*\).rgb$/\1/p' <<<"$verdict").png" \
  "$out/splash-plain.png"

e2e_within 5 main_shown || fail "the main window never appeared"
main=$(e2e_window_named "蛇牙工坊")
sleep 0.3
import -window root "$out/splash-plain-main-window.png"

# "关闭软件" at (290, 123), 92 x 24, in the main window's client area.
xdotool mousemove --window "$main" 336 135 click 1
e2e_expect_clean_exit "$tool_pid" "the closing animation"
echo "PASS: splash see-through without a compositing manager, hand-over, exit code 0"
