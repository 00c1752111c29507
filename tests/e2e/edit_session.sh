# Sourced by the end-to-end runs that edit a table the way a person does, after xvfb_session.sh
# and tool_windows.sh. edit_session <main window> <weapon file as the dialog takes it> <shots>:
# a load through "打开文本" and the file dialog, a row pick, a modify, an add, a delete through the
# table's menu and an export through "导出文本", answering its message box; screenshots go to
# <shots>-*.png. The same session on the Linux tool and on the Windows program must leave the
# same export file.

# The client area's place on the screen, as the X server has it.
client_origin() {
  local info
  info=$(xwininfo -id "$1")
  echo "$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info") $(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")"
}

# click_at <main> <x> <y> [button]: a click at a point of the main window's client area.
click_at() {
  local origin
  read -r -a origin <<<"$(client_origin "$1")"
  xdotool mousemove $((origin[0] + $2)) $((origin[1] + $3)) sleep 0.1 click "${4:-1}"
  sleep 0.3
}

# type_into <main> <x> <y> <text>: replaces the text of the box at the point by typed keys.
type_into() {
  click_at "$1" "$2" "$3"
  xdotool key End
  for _ in $(seq 24); do xdotool key BackSpace; done
  [ -z "$4" ] || xdotool type --delay 30 "$4"
  sleep 0.2
}

# The boxes' centres in the client area (the group box sits at 0, 2).
box_x=(133 317 133 317 133)
box_y=(38 38 70 70 102)

# The weapon table (0, 147, 384 x 150) draws light grid lines under its rows; how high its header
# and rows are is the platform's own. measure_rows <main> <png>: reads the grid lines off a
# screenshot of the loaded table, at x = 232 (inside the third column, right of its text), and
# sets the first row's top and the rows' pitch.
row_top=0
row_pitch=0
measure_rows() {
  local origin lines
  read -r -a origin <<<"$(client_origin "$1")"
  # Light pixel rows: the header is a run of them, each grid line one.
  lines=$(convert "$2" -crop "1x150+$((origin[0] + 232))+$((origin[1] + 147))" +repage -depth 8 txt:- |
    awk -F'[(),]+' 'NR > 1 && $3 > 150 && $4 > 150 && $5 > 150 { print $2 + 0 }')
  # The end of the header's run, then the next two single lines.
  read -r row_top row_pitch <<<"$(awk 'NR == 1 || $1 == last + 1 { last = $1; next }
      !first { first = $1; next } { print last + 1, $1 - first; exit }' <<<"$lines")"
  [ -n "$row_pitch" ] && [ "$row_pitch" -gt 8 ] || { echo "FAIL: no table rows in $2" >&2; return 1; }
  echo "table rows from y = $((147 + row_top)), $row_pitch pixels apart"
}
table_row_y() { echo $((147 + row_top + row_pitch * $1 + row_pitch / 2)); }

# message_box_closed: a message box ("友情提示") came up and was answered with Return.
answer_message_box() {
  e2e_within 5 message_box_shown || return 1
  sleep 0.3
  xdotool key Return
  e2e_within 3 message_box_gone
}
message_box_shown() { [ -n "$(e2e_window_named "友情提示")" ]; }
message_box_gone() { [ -z "$(e2e_window_named "友情提示")" ]; }

edit_session() {
  local main=$1 file=$2 shots=$3
  # Load: "打开文本" at (196, 123), 92 x 24.
  click_at "$main" 242 135
  e2e_within 5 dialog_focused || { echo "FAIL: the open-file dialog did not open" >&2; return 1; }
  sleep 0.5
  xdotool type --delay 10 "$file"
  xdotool key Return
  e2e_within 5 dialog_gone || { echo "FAIL: the open-file dialog did not close" >&2; return 1; }
  sleep 0.5
  import -window root "$shots-loaded.png"
  measure_rows "$main" "$shots-loaded.png" || return 1

  # Row pick of the fourth row, then a new chance and damage, written back with "修改武器".
  click_at "$main" 100 "$(table_row_y 3)"
  type_into "$main" "${box_x[1]}" "${box_y[1]}" 77
  type_into "$main" "${box_x[2]}" "${box_y[2]}" 321
  import -window root "$shots-picked.png"
  click_at "$main" 280 104

  # A new weapon at the top with "添加武器".
  type_into "$main" "${box_x[0]}" "${box_y[0]}" "Bronze Blade"
  type_into "$main" "${box_x[1]}" "${box_y[1]}" 12
  type_into "$main" "${box_x[2]}" "${box_y[2]}" 34
  type_into "$main" "${box_x[3]}" "${box_y[3]}" 5
  type_into "$main" "${box_x[4]}" "${box_y[4]}" 6
  click_at "$main" 214 104
  import -window root "$shots-added.png"

  # The sixth row deleted through the table's menu: "删除选中" is its second item.
  click_at "$main" 100 "$(table_row_y 5)" 3
  sleep 0.3
  xdotool key Down Down Return
  sleep 0.4
  import -window root "$shots-deleted.png"

  # Export with "导出文本" and its message box.
  click_at "$main" 347 104
  answer_message_box || { echo "FAIL: the export's message box did not come and go" >&2; return 1; }
  import -window root "$shots-exported.png"
}
