#!/usr/bin/env bash
# End to end: the tool's windows as a window manager stacks them, under openbox, icewm and xfwm4
# (its own compositing manager) in turn; E2E_WM=<one of them> runs that one alone.
# - "置顶" unchecked drops the main window out of the topmost band at once and checked puts it
#   back, read back from the window manager (_NET_WM_STATE_ABOVE, and the GNOME layer where the
#   manager keeps one) and from the stacking itself (another program's window brought to the
#   front covers the main window or not), the window neither moved nor resized;
# - the open-file dialog opens above the topmost main window, with the focus;
# - each command's message box "友情提示" (the export, an add with empty boxes, a load of a
#   FIFO) opens above the main window, with the keyboard focus (Enter closes it), while the main
#   window is out of the topmost band; the band comes back once the box is closed.
# Screenshots of each box over the main window go to <build>/e2e/stacking/<window manager>/.
set -euo pipefail
build=$(realpath "${1:-build}")
here=$(dirname "$0")
if [ -z "${E2E_WM:-}" ]; then
  failed=()
  for wm in openbox icewm xfwm4; do
    echo "== stacking under $wm"
    E2E_WM=$wm "$0" "$build" || failed+=("$wm")
  done
  [ ${#failed[@]} -eq 0 ] || { echo "FAIL: stacking under ${failed[*]}" >&2; exit 1; }
  exit 0
fi
out="$build/e2e/stacking/$E2E_WM"
rm -rf "$out"
mkdir -p "$out"
source "$here/xvfb_session.sh"
source "$here/tool_windows.sh"

tool="$build/app/poison-weapon-editor"
export_file="$build/app/新PoisonWeapon.txt"
rm -f "$export_file"

# Where the window manager keeps layers (icewm), it lists _WIN_LAYER on the root window.
wm_layers=0
[[ "$(xprop -root _WIN_PROTOCOLS 2>/dev/null)" == *_WIN_LAYER* ]] && wm_layers=1

# The root window's child that holds a client window: the manager's frame, or the window itself.
frame_of() {
  local window=$1 parent
  while :; do
    parent=$(xwininfo -children -id "$window" 2>/dev/null | awk '/Parent window id/ {print $4}')
    [ -n "$parent" ] || { echo none; return; }  # gone meanwhile
    [ "$((parent))" -eq "$((root))" ] && { printf '0x%x\n' "$((window))"; return; }
    window=$parent
  done
}
root=$(xwininfo -root | awk '/Window id/ {print $4}')
# Position of a client's frame among the root window's children, top first (from 1), or -1. This
# is the X server's own stacking; icewm's _NET_CLIENT_LIST_STACKING lags behind an activation.
server_position() {
  local frame
  frame=$(frame_of "$1")
  xwininfo -root -children | awk '/^ +0x/ {print $1}' | grep -n -x "$frame" | cut -d: -f1 ||
    echo -1
}
# above <upper> <lower>: the X server stacks the first window's frame higher.
above() {
  local upper lower
  upper=$(server_position "$1") lower=$(server_position "$2")
  [ "$upper" -gt 0 ] && [ "$lower" -gt 0 ] && [ "$upper" -lt "$lower" ]
}
# The band as the manager tells it: topmost or normal.
wm_state() { xprop -id "$(main_window)" _NET_WM_STATE 2>/dev/null || true; }
wm_layer() { xprop -id "$(main_window)" _WIN_LAYER 2>/dev/null | sed -n 's/.* = //p'; }
told_topmost() {
  [[ "$(wm_state)" == *_NET_WM_STATE_ABOVE* ]] && { [ "$wm_layers" = 0 ] || [ "$(wm_layer)" = 6 ]; }
}
told_normal() {
  [[ "$(wm_state)" != *_NET_WM_STATE_ABOVE* ]] && { [ "$wm_layers" = 0 ] || [ "$(wm_layer)" = 4 ]; }
}
geometry() { xwininfo -id "$(main_window)" | awk '/Absolute|Width|Height/ {printf "%s ", $NF}'; }

fail() {
  echo "FAIL ($E2E_WM): $*" >&2
  import -window root "$out/failure.png" 2>/dev/null || true
  echo "main window: $(wm_state) layer '$(wm_layer)'" >&2
  xprop -root _NET_CLIENT_LIST_STACKING _NET_ACTIVE_WINDOW >&2 || true
  xwininfo -root -children 2>/dev/null | grep -E '^ +0x' | head -n 20 >&2 || true
  exit 1
}

# Clicks a point of the main window's client area (looked up anew each time).
click_at() { xdotool mousemove --window "$(main_window)" "$1" "$2" click 1; }
on_top_box() { click_at 160 136; }  # "置顶"

QT_QPA_PLATFORM=xcb "$tool" >"$out/tool.log" 2>&1 &
tool_pid=$!
e2e_within 8 main_shown || fail "the main window never came up"
sleep 0.5
e2e_within 3 told_topmost || fail "the main window did not start in the topmost band"
placed=$(geometry)

# --- The band, against another program's window that overlaps the main window's table.
xmessage -geometry 220x90+470+370 -name e2e-other "another program" >/dev/null 2>&1 &
other_pid=$!
other_shown() { [ -n "$(e2e_window_named e2e-other)" ]; }
e2e_within 3 other_shown || fail "the other program's window never came up"
other=$(e2e_window_named e2e-other)
# Brought to the front as a user would (the manager's activation), then compared.
to_front() { xdotool windowactivate "$other" >/dev/null 2>&1 || true; sleep 0.4; }
main_covered() { above "$other" "$(main_window)"; }
main_uncovered() { above "$(main_window)" "$other"; }
to_front
e2e_within 2 main_uncovered || fail "another window covers the topmost main window"
on_top_box
e2e_within 2 told_normal || fail "unchecked, the main window is still in the topmost band"
to_front
e2e_within 2 main_covered || fail "unchecked, another window cannot cover the main window"
on_top_box
e2e_within 2 told_topmost || fail "checked again, the main window is not back in the topmost band"
to_front
e2e_within 2 main_uncovered || fail "checked again, another window covers the main window"
[ "$(geometry)" = "$placed" ] || fail "switching the band moved or resized the main window"
echo "band: off and on again, as the manager tells it and stacks it (layers: $wm_layers)"
kill "$other_pid"
wait "$other_pid" 2>/dev/null || true

# Before a command is clicked the main window is the active one again (where the focus went when a
# window closed is the manager's choice, and a manager may take a click on an inactive window for
# itself), and no window of a closed dialog is left over it.
main_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$(main_window)" ]; }
activate_main() {
  sleep 0.3
  xdotool windowactivate "$(main_window)" >/dev/null 2>&1 || true
  e2e_within 3 main_active || fail "the main window could not be activated again"
}
activate_main

# --- The open-file dialog above the topmost main window, with the focus.
click_at 242 135  # "打开文本"
e2e_within 3 dialog_focused || fail "the open-file dialog did not open with the focus"
dialog=$(e2e_window_named "请选择要打开的文件")
e2e_within 2 above "$dialog" "$(main_window)" ||
  fail "the open-file dialog is under the main window"
told_topmost || fail "the main window left the topmost band for the open-file dialog"
import -window root "$out/dialog-above-main.png"
xdotool key Escape
e2e_within 3 dialog_gone || fail "the open-file dialog did not close on Esc"

# --- A message box: above the main window, with the keyboard focus, the main window out of the
# topmost band until it is closed.
message_window() { e2e_window_named "友情提示"; }
message_shown() { [ -n "$(message_window)" ]; }
message_gone() { ! message_shown; }
message_focused() {
  local box
  box=$(message_window)
  [ -n "$box" ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$box" ] &&
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$box" ]
}
check_message() {
  local what=$1 shot=$2 box
  e2e_within 3 message_shown || fail "$what: no message box"
  e2e_within 3 message_focused || fail "$what: the message box has not the keyboard focus"
  box=$(message_window)
  e2e_within 2 above "$box" "$(main_window)" ||
    fail "$what: the message box is under the main window"
  told_normal || fail "$what: the main window is in the topmost band while the message box is open"
  import -window root "$out/$shot"
  # Typed, not sent to a window: only the focused box can take it.
  xdotool key Return
  e2e_within 3 message_gone || fail "$what: Enter did not close the message box"
  e2e_within 2 told_topmost || fail "$what: the main window is not back in the topmost band"
  echo "$what: the message box above the main window with the focus"
}

activate_main
click_at 347 104  # "导出文本"
check_message "export" export-message.png
[ -f "$export_file" ] || fail "no export file beside the executable"
activate_main
click_at 214 104  # "添加武器" with the boxes empty
check_message "add" add-message.png
fifo="$out/pipe.txt"
mkfifo "$fifo"
activate_main
click_at 242 135
e2e_within 3 dialog_focused || fail "the open-file dialog did not open again"
sleep 0.3
xdotool type --delay 5 "$fifo"
xdotool key Return
check_message "load" load-message.png

activate_main
xdotool key Escape
e2e_within 3 e2e_gone "$tool_pid" || fail "Esc did not end the tool"
wait "$tool_pid" || fail "the tool ended with exit code $?"
rm -f "$export_file" "$fifo"
echo "PASS ($E2E_WM): the band follows 置顶; the dialog and the export, add and load message" \
  "boxes above the topmost main window with the focus"
