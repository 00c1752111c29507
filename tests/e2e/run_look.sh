#!/usr/bin/env bash
# End to end on a real X server (Xvfb, openbox): the main window's controls look as a person
# expects. The buttons' captions are not red (the group box's caption colour is its own), the
# modify button's caption is greyed until a load through "打开文本" and the file dialog enables
# it, the check box sits on black, and the weapon table shows light grey grid lines between its
# unselected rows and between its columns. Screenshots go to <build>/e2e/.
set -euo pipefail
build=$(realpath "${1:-build}")
here=$(dirname "$0")
out="$build/e2e"
mkdir -p "$out"
E2E_COMPOSITOR=0 source "$here/xvfb_session.sh"
source "$here/tool_windows.sh"

tool="$build/app/poison-weapon-editor"
fixture=$(realpath "$here/../fixtures/weapon/PoisonWeapon.txt")
fail() { echo "FAIL: $*" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$tool" >"$out/look-tool.log" 2>&1 &
tool_pid=$!
e2e_pids+=("$tool_pid")


e2e_within 6 main_shown || fail "the main window never appeared"
main=$shown_main
# The client area's place on the screen, as the X server has it.
info=$(xwininfo -id "$main")
cx=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
cy=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")

# count <png> <x> <y> <width> <height> <class>: how many pixels of the client-area rectangle
# are of the class: red (a red caption), dark (dark ink), light (a light background) or grid
# (the grid lines' light grey).
count() {
  convert "$1" -crop "$4x$5+$((cx + $2))+$((cy + $3))" +repage -depth 8 txt:- |
    awk -v class="$6" -F'[(),]+' 'NR > 1 {
      r = $3; g = $4; b = $5
      if (class == "red" && r > 150 && g < 100 && b < 100) n++
      if (class == "dark" && r < 80 && g < 80 && b < 80) n++
      if (class == "light" && r > 150 && g > 150 && b > 150) n++
      if (class == "grid" && r == 192 && g == 192 && b == 192) n++
    } END { print n + 0 }'
}
# grid_rows <png>: the y offsets inside the weapon table (0, 147, 384 x 150) of pixel rows that
# are mostly grid line.
grid_rows() {
  convert "$1" -crop "384x150+$cx+$((cy + 147))" +repage -depth 8 txt:- |
    awk -F'[(),]+' 'NR > 1 && $3 == 192 && $4 == 192 && $5 == 192 { n[$2 + 0]++ }
      END { for (y in n) if (n[y] > 192) print y }' | sort -n | tr '\n' ' '
}

# Buttons, as left, top and width in the client area (those inside the group box moved by its
# place, 0, 2); all are 24 pixels high.
declare -A button=(
  [添加武器]="184 92 60" [修改武器]="250 92 60" [导出文本]="317 92 60"
  [打开文本]="196 123 92" [关闭软件]="290 123 92"
)
check_buttons() {  # <png> <whether the modify button is enabled: yes/no>
  local name x y width dark
  for name in "${!button[@]}"; do
    read -r x y width <<<"${button[$name]}"
    [ "$(count "$1" "$x" "$y" "$width" 24 red)" -eq 0 ] || fail "the caption of \"$name\" is red"
    dark=$(count "$1" "$x" "$y" "$width" 24 dark)
    if [ "$name" = 修改武器 ] && [ "$2" = no ]; then
      [ "$dark" -eq 0 ] || fail "the disabled \"$name\" shows dark ink ($dark pixels)"
    else
      [ "$dark" -gt 0 ] || fail "\"$name\" shows no dark caption"
    fi
  done
}

# Once the window is drawn (the add button shows its caption), a screenshot of it as it opened.
opened_look() {
  import -window root "$out/look-opened.png"
  [ "$(count "$out/look-opened.png" 184 92 60 24 dark)" -gt 0 ]
}
e2e_within 3 opened_look || fail "the main window was never drawn"
check_buttons "$out/look-opened.png" no
# The check box (149, 124, 44 x 24; the table's frame covers its last pixel row): nothing light
# right of its indicator, black at its right edge.
[ "$(count "$out/look-opened.png" 171 124 22 23 light)" -eq 0 ] ||
  fail "the check box is drawn on a light background"
[ "$(count "$out/look-opened.png" 192 124 1 23 dark)" -eq 23 ] ||
  fail "the check box's right edge is not black"
echo "opened: captions not red, modify greyed, check box on black"

# Load the fixture as a person does: "打开文本", then the full path in the dialog's name box.
xdotool mousemove --window "$main" 242 135 click 1
e2e_within 3 dialog_focused || fail "the open-file dialog did not open"
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 5 "$fixture"
xdotool key Return
e2e_within 3 dialog_gone || fail "the open-file dialog did not close"
# Away from the table, so that no row is hovered.
xdotool mousemove --window "$main" 380 20
loaded_look() {
  import -window root "$out/look-loaded.png"
  [ "$(count "$out/look-loaded.png" 250 92 60 24 dark)" -gt 0 ]
}
e2e_within 3 loaded_look || fail "the modify button stayed greyed after the load"
check_buttons "$out/look-loaded.png" yes

# Grid lines: full-width light grey lines along the top of each row, one row (the font's 14-pixel
# line and one pixel: 15 pixels) apart, rows loaded and none selected.
read -r -a rows <<<"$(grid_rows "$out/look-loaded.png")"
[ "${#rows[@]}" -ge 4 ] || fail "the weapon table shows ${#rows[@]} grid lines: ${rows[*]:-none}"
for ((i = 1; i < ${#rows[@]}; i++)); do
  [ $((rows[i] - rows[i - 1])) -eq 15 ] || fail "grid lines not one row apart: ${rows[*]}"
done
# Between columns: the first column's right edge (100 pixels wide) in the middle of a row.
[ "$(count "$out/look-loaded.png" 98 $((147 + rows[0] + 7)) 6 1 grid)" -ge 1 ] ||
  fail "no grid line between the first two columns"
echo "loaded: modify enabled with a dark caption, ${#rows[@]} grid lines 15 pixels apart"

kill "$tool_pid" 2>/dev/null || true
echo "PASS: own colours, greyed disabled caption, check box on black, visible grid"
