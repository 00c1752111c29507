# Sourced by the end-to-end runs: an X server of our own (Xvfb) with a patterned desktop, a window
# manager and a compositing manager, so layered windows show their translucency as they would on a
# desktop. Sets DISPLAY; everything started here is stopped when the sourcing script exits.
# E2E_WM picks the window manager: openbox (the default, with xcompmgr), icewm (with xcompmgr) or
# xfwm4 (its own compositing manager). E2E_COMPOSITOR=0 leaves the compositing out.

e2e_display=":$((90 + RANDOM % 400))"
e2e_pids=()
e2e_files=()
e2e_stop() {
  for p in "${e2e_pids[@]}"; do kill "$p" 2>/dev/null || true; done
  # A run that drove a Windows program leaves no Wine process behind, whatever stopped it.
  [ -z "${WINEPREFIX:-}" ] || timeout 10 wineserver -k 2>/dev/null || true
  rm -rf "${e2e_files[@]}"
}
trap e2e_stop EXIT

Xvfb "$e2e_display" -screen 0 1280x800x24 +extension Composite -nolisten tcp -noreset >/dev/null 2>&1 &
e2e_pids+=($!)
# -noreset: the readiness probe below is the server's first client, and a server that resets when
# it leaves would refuse the compositing manager that connects next.
export DISPLAY="$e2e_display"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

e2e_wm=${E2E_WM:-openbox}
e2e_composite=${E2E_COMPOSITOR:-1}
case "$e2e_wm" in
  openbox) openbox >/dev/null 2>&1 & ;;
  # Its preferences folder is an empty one of its own: the defaults, whoever runs it.
  icewm)
    e2e_files+=("$(mktemp -d)")
    ICEWM_PRIVCFG=${e2e_files[-1]} icewm >/dev/null 2>&1 & ;;
  # Its compositor draws with XRender here (no vertical sync, which would want GL).
  xfwm4)
    xfwm4 --compositor="$([ "$e2e_composite" = 1 ] && echo on || echo off)" --vblank=off \
      >/dev/null 2>&1 &
    e2e_composite=0 ;;
  *) echo "E2E_WM: no such window manager here: $e2e_wm" >&2; exit 2 ;;
esac
e2e_pids+=($!)
[ "$e2e_composite" = 1 ] && { xcompmgr >/dev/null 2>&1 & }
e2e_pids+=($!)
# The window manager says it runs once it has put up its check window on the root window.
e2e_wm_running() { [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *"window id"* ]]; }
for _ in $(seq 100); do e2e_wm_running && break; sleep 0.05; done
# A patterned desktop behind the splash (a borderless picture window under the tool's windows),
# so the screenshots show what shines through the splash.
e2e_desktop=$(mktemp --suffix=.png)
e2e_files+=("$e2e_desktop")
convert -size 1280x800 pattern:checkerboard -fill '#3a6ea5' -colorize 40% "$e2e_desktop"
feh --borderless --geometry 1280x800+0+0 "$e2e_desktop" >/dev/null 2>&1 &
e2e_pids+=($!)
sleep 0.7

# Prints the id of the first visible window whose name matches, or nothing. xdotool's search
# ends at the first X error, with nothing found, and one comes whenever any window goes while it
# looks (a splash, a dialog or a message box closing); such a search is made again.
e2e_window_named() {
  local found
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    found=$(xdotool search --onlyvisible --name "$1" 2>&1) || true
    [[ "$found" == *"X Error"* ]] || break
  done
  grep -m 1 -x '[0-9]\+' <<<"$found" || true
}
# e2e_expect_clean_exit <pid> <what ended it>: the process ends within 3 s with exit code 0, or
# the run fails saying which.
e2e_gone() { ! kill -0 "$1" 2>/dev/null; }
e2e_expect_clean_exit() {
  local code=0
  e2e_within 3 e2e_gone "$1" || { echo "FAIL: the tool did not end after $2" >&2; exit 1; }
  wait "$1" || code=$?
  [ "$code" -eq 0 ] || { echo "FAIL: the tool ended with exit code $code" >&2; exit 1; }
}
# Milliseconds since the epoch.
e2e_now() { date +%s%3N; }
# e2e_within <seconds> <command...>: runs the command every 20 ms until it succeeds; fails when
# the seconds are up.
e2e_within() {
  local deadline=$(($(e2e_now) + $1 * 1000))
  shift
  until "$@"; do
    [ "$(e2e_now)" -lt "$deadline" ] || return 1
    sleep 0.02
  done
}
