# The tool's own windows, for the end-to-end runs that drive it; sourced after xvfb_session.sh.
# The main window is found by its caption, the open-file dialog by its title.
main_window() { e2e_window_named "蛇牙工坊"; }
# Shown once the window manager manages it (ICCCM's WM_STATE is Normal): until then, reparenting
# may unmap the new window for a moment, and a window found once may be gone at the next look.
# The window found is kept in $shown_main, so the caller drives the window that was checked
# without searching for it again.
shown_main=
main_shown() {
  shown_main=$(main_window)
  [ -n "$shown_main" ] &&
    [[ "$(xprop -id "$shown_main" WM_STATE 2>/dev/null)" == *"window state: Normal"* ]]
}
# The open-file dialog is the active window, so typed keys go to it.
dialog_focused() {
  [ "$(xdotool getactivewindow getwindowname 2>/dev/null || true)" = "请选择要打开的文件" ]
}
dialog_gone() { [ -z "$(e2e_window_named "请选择要打开的文件")" ]; }

# The closing animation as a person sees it: the window's size read as fast as the X server
# answers until the window is gone. watch_collapse <window> <file> notes the window's full
# height and starts the reading in the background; collapse_seen <file> waits for it to end and
# holds when the window was squeezed below its full height and then, as a thin strip (at most a
# tenth of that height), narrowed; otherwise it says which sizes it saw. The strip is 2 pixels
# high; under Wine with a window manager it has kept the last squeezed height instead, in about
# one run of thirty, since Wine now and then applies the manager's late answer to an earlier
# size as a new change of its own (docs/platform-differences.md). A read can fail while the
# window manager takes the frame away (xwininfo asks after the frame too), so the window counts
# as gone only after half a second of failed reads; a failed read still gives the size when it
# got that far.
watch_collapse() {
  collapse_full_height=$(xwininfo -id "$1" | awk '/Height:/ { print $2 }')
  (misses=0
  while [ "$misses" -lt 25 ]; do
    info=$(xwininfo -id "$1" 2>/dev/null) && misses=0 || misses=$((misses + 1))
    awk '/Width:/ { w = $2 } /Height:/ { print w, $2 }' <<<"$info"
    [ "$misses" -eq 0 ] || sleep 0.02
  done) >"$2" &
  collapse_watch=$!
}
collapse_watch_ended() { ! kill -0 "$collapse_watch" 2>/dev/null; }
collapse_seen() {
  e2e_within 10 collapse_watch_ended || kill "$collapse_watch" 2>/dev/null || true
  awk -v full="$collapse_full_height" '{ w[NR] = $1; h[NR] = $2; if ($1 > widest) widest = $1 }
    END {
      for (i = 1; i <= NR; i++) {
        if (h[i] > full / 10 && h[i] < full) squeezed = 1
        if (squeezed && h[i] >= 2 && h[i] <= full / 10 && w[i] > 1 && w[i] < widest) strip = 1
      }
      exit !(squeezed && strip)
    }' "$1" && return
  echo "the window did not collapse as it closed (sizes seen: $(sort -u "$1" | tr '\n' ' '))" >&2
  return 1
}
