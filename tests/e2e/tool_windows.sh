# The tool's own windows, for the end-to-end runs that drive it; sourced after xvfb_session.sh.
# The main window is found by its caption, the open-file dialog by its title.
main_window() { e2e_window_named "蛇牙工坊"; }
# Shown once the window manager manages it (ICCCM's WM_STATE is Normal): until then, reparenting
# may unmap the new window for a moment, and a window found once may be gone at the next look.
main_shown() {
  local main
  main=$(main_window)
  [ -n "$main" ] && [[ "$(xprop -id "$main" WM_STATE 2>/dev/null)" == *"window state: Normal"* ]]
}
# The open-file dialog is the active window, so typed keys go to it.
dialog_focused() {
  [ "$(xdotool getactivewindow getwindowname 2>/dev/null || true)" = "请选择要打开的文件" ]
}
dialog_gone() { [ -z "$(e2e_window_named "请选择要打开的文件")" ]; }
