#!/usr/bin/env bash
# End to end on a real X server with a window manager and a compositing manager, what a person
# meets on a desktop, driven with the real pointer and keyboard:
# - the tool started with Qt's own options (-reverse, -platform offscreen, -stylesheet FILE) comes
#   up on the X server looking exactly as it does when started plainly in a Wayland session's
#   environment (no Qt platform chosen, an X display offered);
# - the open-file dialog is stacked above the topmost main window and shows "*.txt" first;
# - Delete works in an integer box and Alt, Meta (Super) or Ctrl+Alt with a letter puts nothing
#   in (read back from the export file beside the executable);
# - a FIFO chosen in the dialog is reported with the message box and the tool keeps answering.
# Screenshots go to <build>/e2e/desktop/.
set -euo pipefail
build=$(realpath "${1:-build}")
here=$(dirname "$0")
out="$build/e2e/desktop"
rm -rf "$out"
mkdir -p "$out"
source "$here/xvfb_session.sh"
source "$here/tool_windows.sh"

tool="$build/app/poison-weapon-editor"
export_file="$build/app/新PoisonWeapon.txt"
rm -f "$export_file"
fail() {
  echo "FAIL: $*" >&2
  import -window root "$out/failure.png" 2>/dev/null || true
  xwininfo -root -tree 2>/dev/null | grep -E '^ +0x' | head -n 20 >&2 || true
  exit 1
}

message_shown() { [ -n "$(e2e_window_named "友情提示")" ]; }
message_gone() { ! message_shown; }
ended() { ! kill -0 "$1" 2>/dev/null; }
# Clicks a point of the main window's client area. The window is looked up each time: switching
# always-on-top around a message box may give it a new X window.
click_at() {
  main=$(main_window)
  xdotool mousemove --window "$main" "$1" "$2" click 1
}
# Closes the friendly message box with Enter once it has the focus.
close_message() {
  e2e_within 3 message_shown || fail "$1"
  sleep 0.2
  xdotool key Return
  e2e_within 3 message_gone || fail "the message box did not close"
}
# Esc on the main window, through the keyboard once the window is active.
close_main() {
  xdotool windowactivate --sync "$(main_window)" >/dev/null 2>&1 || true
  xdotool key Escape
}
# The screenshot of the main window alone.
shoot_main() { import -window "$(main_window)" "$out/$1"; }

# --- Started with Qt's own options: they change nothing. No Qt platform is chosen, so the tool
# picks xcb itself; "-platform offscreen" reaching Qt would keep it off the screen.
unset QT_QPA_PLATFORM
stylesheet="$out/red.qss"
echo '* { background: red; color: blue; }' >"$stylesheet"
# The tool's user reads Chinese: Qt's own texts come in Chinese. (LANGUAGE names the user's
# languages; LANG stays a locale this machine has, since the zh_CN one may not be generated.)
chinese=(env LANG=C.UTF-8 LANGUAGE=zh_CN)
"${chinese[@]}" "$tool" -reverse -platform offscreen -stylesheet "$stylesheet" \
  >"$out/tool-with-options.log" 2>&1 &
tool_pid=$!
e2e_within 6 main_shown || fail "started with Qt's options, the main window never came up"
main=$shown_main
sleep 0.6
shoot_main main-with-options.png

# --- The open-file dialog above the topmost main window. The stacking list goes bottom to top.
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the main window is not on top"
click_at 242 135  # "打开文本"
e2e_within 3 dialog_focused || fail "the open-file dialog did not open"
sleep 0.4
dialog=$(e2e_window_named "请选择要打开的文件")
import -window root "$out/dialog-above-main.png"
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g')
position() {
  local i=0 id
  for id in $stacking; do
    [ "$((id))" -eq "$1" ] && { echo "$i"; return; }
    i=$((i + 1))
  done
  echo -1
}
main_at=$(position "$main")
dialog_at=$(position "$dialog")
echo "stacking (bottom to top): $stacking; main window at $main_at, dialog at $dialog_at"
[ "$main_at" -ge 0 ] && [ "$dialog_at" -ge 0 ] || fail "the windows are not in the stacking list"
[ "$dialog_at" -gt "$main_at" ] || fail "the open-file dialog is stacked under the main window"

# The name box holds "*.txt" and has the focus: copied from it now, pasted as the weapon name.
xdotool key ctrl+a ctrl+c Escape
e2e_within 3 dialog_gone || fail "the open-file dialog did not close on Esc"
sleep 0.2
click_at 133 38  # 编辑框1
xdotool key ctrl+v

# --- An integer box (编辑框2) as the X server delivers keys: Delete after Home removes the 1;
# a letter with Alt, Super, Ctrl+Alt or Alt+Shift puts nothing in; End and 4 append.
click_at 317 38
xdotool type --delay 20 123
xdotool key --delay 30 Home Delete alt+a super+b ctrl+alt+c alt+shift+d End 4
click_at 133 70 && xdotool type 5   # 编辑框3
click_at 317 70 && xdotool type 6   # 编辑框4
click_at 133 102 && xdotool type 7  # 编辑框5
sleep 0.2
shoot_main boxes-filled.png
click_at 214 104  # "添加武器"
sleep 0.3
click_at 347 104  # "导出文本"
close_message "the export reported nothing"
[ -f "$export_file" ] || fail "no export file beside the executable"
row=$(iconv -f GBK -t UTF-8 "$export_file" | tail -n 1 | tr -d '\r')
echo "exported row: '$row'"
[ "$row" = "*.txt 234 5 6 7 " ] || fail "the exported row is '$row', not '*.txt 234 5 6 7 '"

# --- A FIFO chosen in the dialog: reported at once, nothing waits on it.
fifo="$out/pipe.txt"
mkfifo "$fifo"
click_at 242 135
e2e_within 3 dialog_focused || fail "the open-file dialog did not open again"
sleep 0.3
xdotool type --delay 5 "$fifo"
xdotool key Return
e2e_within 3 message_shown || fail "the FIFO was not reported"
sleep 0.3
import -window root "$out/fifo-reported.png"
close_message "the FIFO's message box went away"
# Still answering: the dialog opens again and is cancelled.
click_at 242 135
e2e_within 3 dialog_focused || fail "after the FIFO the tool no longer answers"
xdotool key Escape
e2e_within 3 dialog_gone || fail "the open-file dialog did not close"
close_main
e2e_within 3 ended "$tool_pid" || fail "Esc did not end the tool"
wait "$tool_pid" || fail "the tool ended with exit code $?"

# --- Started plainly, with a Wayland session's environment and no Qt platform chosen: the tool
# uses the X display, and looks exactly as it did with Qt's options.
"${chinese[@]}" XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-e2e "$tool" \
  >"$out/tool-plain.log" 2>&1 &
tool_pid=$!
e2e_within 6 main_shown || fail "in a Wayland session's environment the main window never came up"
# Qt was asked for xcb and never looked for its Wayland platform (where that platform is installed,
# Qt would have taken it, and the tool could neither place its windows nor keep one on top).
if grep -i wayland "$out/tool-plain.log"; then fail "Qt looked for its Wayland platform"; fi
sleep 0.6
# The weapon name box has the focus and its caret blinks: a few shots catch it in the same phase.
same_as_with_options() {
  shoot_main main-plain.png
  differing=$(compare -metric AE "$out/main-with-options.png" "$out/main-plain.png" \
    "$out/main-difference.png" 2>&1 || true)
  [ "$differing" = 0 ]
}
e2e_within 3 same_as_with_options ||
  fail "Qt's options changed the main window ($differing pixels differ)"
echo "the main window is the same with Qt's options, pixel for pixel"
close_main
e2e_within 3 ended "$tool_pid" || fail "Esc did not end the tool"
wait "$tool_pid" || fail "the tool ended with exit code $?"
rm -f "$export_file"
echo "PASS: Qt's options change nothing, the dialog above the topmost window shows *.txt," \
  "integer box keys, a FIFO reported"
