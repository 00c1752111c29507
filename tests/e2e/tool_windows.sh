# The tool's own windows, for the end-to-end runs that drive it; sourced after xvfb_session.sh.
# The main window is found by its caption, the open-file dialog by its title.
main_window() { e2e_window_named "蛇牙工坊"; }
main_shown() { [ -n "$(main_window)" ]; }
# The open-file dialog is the active window, so typed keys go to it.
dialog_focused() {
  [ "$(xdotool getactivewindow getwindowname 2>/dev/null || true)" = "请选择要打开的文件" ]
}
dialog_gone() { [ -z "$(e2e_window_named "请选择要打开的文件")" ]; }
