#!/usr/bin/env bash
# on_desktop.sh <command...>: runs the command on an X server of its own (Xvfb) with a window
# manager (openbox), as the Windows tests under Wine need it. Windows always has one; without it
# Wine waits two seconds on every window that is hidden or destroyed for a window manager's
# answer that never comes. The server and the window manager end with the command, whose exit
# code this script gives back.
set -euo pipefail
display=":$((500 + RANDOM % 400))"
pids=()
stop() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap stop EXIT
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
pids+=($!)
export DISPLAY="$display"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
xdpyinfo >/dev/null 2>&1 || { echo "on_desktop.sh: Xvfb did not start on $display" >&2; exit 1; }
openbox >/dev/null 2>&1 &
pids+=($!)
# The window manager is there once it has announced itself on the root window.
for _ in $(seq 100); do
  [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *"window id"* ]] && break
  sleep 0.05
done
[[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *"window id"* ]] ||
  { echo "on_desktop.sh: openbox did not start" >&2; exit 1; }
"$@"
