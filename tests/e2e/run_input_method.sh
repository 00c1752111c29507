#!/usr/bin/env bash
# End to end on a real X server with the fcitx5 pinyin input method on a private session bus: a
# weapon name typed as "mujian" and chosen as 木剑 in the candidate list reaches the name box, the
# four number boxes are typed in, "添加武器" adds the row and "导出文本" writes it. The export file
# next to the executable must hold the row with the name in GBK (C4 BE BD A3). The candidate is
# chosen by the number key fcitx5 shows for 木剑, read from its panel interface on the bus.
# Screenshots (the candidate window over the name box, the added row) go to <build>/e2e/.
set -euo pipefail
build=$(realpath "${1:-build}")
here=$(realpath "$(dirname "$0")")
out="$build/e2e"
mkdir -p "$out"
source "$here/xvfb_session.sh"
source "$here/tool_windows.sh"

tool="$build/app/poison-weapon-editor"
export_file="$build/app/新PoisonWeapon.txt"
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -f "$export_file"

# fcitx5 with a private configuration (the pinyin group of tests/e2e/fcitx5) and an empty user
# history, so the candidates are those of the installed dictionaries alone. The bus gets the same
# environment, for the case that it starts fcitx5 itself.
im_home=$(mktemp -d)
fcitx_pid=""
# fcitx5 saves its state into the private home as it ends: that is waited for before the removal.
end_session() {
  e2e_stop
  [ -z "$fcitx_pid" ] || wait "$fcitx_pid" 2>/dev/null || true
  rm -rf "$im_home"
}
trap end_session EXIT
export XDG_CONFIG_HOME="$im_home/config" XDG_DATA_HOME="$im_home/data" XDG_CACHE_HOME="$im_home/cache"
mkdir -p "$XDG_CONFIG_HOME/fcitx5" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
cp "$here/fcitx5/profile" "$here/fcitx5/config" "$XDG_CONFIG_HOME/fcitx5/"
export QT_IM_MODULE=fcitx XMODIFIERS=@im=fcitx GTK_IM_MODULE=fcitx
eval "$(dbus-launch --sh-syntax)"
e2e_pids+=("$DBUS_SESSION_BUS_PID")

fcitx5 --disable=wayland,waylandim,notificationitem,clipboard >"$out/fcitx5.log" 2>&1 &
fcitx_pid=$!
e2e_pids+=("$fcitx_pid")
controller() {
  gdbus call --session --timeout 10 -d org.fcitx.Fcitx5 -o /controller \
    -m "org.fcitx.Fcitx.Controller1.$1" 2>/dev/null || true
}
# Asked of the bus itself, which would otherwise start a second fcitx5 for the first call.
fcitx_on_bus() {
  [ "$(gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
    -m org.freedesktop.DBus.NameHasOwner org.fcitx.Fcitx5 2>/dev/null || true)" = "(true,)" ]
}
ui_is() { [ "$(controller CurrentUI)" = "('$1',)" ]; }
# fcitx5's Qt module hands every key to fcitx5 over the bus; what comes back (the key itself, or a
# committed text) reaches the box with the focus when it arrives, so a click the script makes
# milliseconds later can overtake it (seen: "50" meant for 编辑框2 landing in 编辑框3). A call on
# the bus is answered after the keys sent before it; a short pause lets the tool apply the answers.
im_settled() { controller State >/dev/null; sleep 0.3; }
# State of the input context with the focus: 1 inactive (plain keyboard), 2 active (pinyin).
state_is() { [ "$(controller State)" = "($1,)" ]; }
e2e_within 30 fcitx_on_bus || fail "fcitx5 did not come up on the session bus (see $out/fcitx5.log)"
e2e_within 30 ui_is classicui || fail "fcitx5 did not load its candidate window"

QT_QPA_PLATFORM=xcb "$tool" >"$out/input-method-tool.log" 2>&1 &
tool_pid=$!
e2e_pids+=("$tool_pid")
e2e_within 10 main_shown || fail "the main window never appeared"
main=$shown_main
sleep 0.3

# Client positions: 编辑框1 at (88, 26), 编辑框2 (272, 26), 编辑框3 (88, 58), 编辑框4 (272, 58),
# 编辑框5 (88, 90), each 90 x 24; "添加武器" at (184, 92) and "导出文本" at (317, 92), 60 x 24.
click() { xdotool mousemove --window "$main" "$1" "$2" click 1; }
click 133 38
xdotool key ctrl+space
e2e_within 5 state_is 2 || fail "Ctrl+Space did not turn the input method on in the name box"

# A panel on the bus receives the candidate list while "mujian" is typed.
candidates="$im_home/candidates"
python3 "$here/fcitx5/read_candidates.py" "$candidates" 2>"$out/read_candidates.log" &
reader_pid=$!
e2e_pids+=("$reader_pid")
e2e_within 5 ui_is kimpanel || fail "fcitx5 did not hand its candidates to the panel on the bus"
xdotool type --delay 40 mujian
offered() { [ -s "$candidates" ] && grep -q $'\t''木剑$' "$candidates"; }
shown_list() { tr -s '\t\n ' '   ' <"$candidates" 2>/dev/null || true; }
e2e_within 10 offered || fail "fcitx5 does not offer 木剑 for mujian; it offered: $(shown_list)"
choose=$(grep $'\t''木剑$' "$candidates" | head -n 1 | grep -o "^[0-9]*" || true)
[ -n "$choose" ] || fail "木剑 has no number key in the candidate list: $(shown_list)"
echo "fcitx5 offers for mujian: $(shown_list); choosing $choose"

# The panel goes, fcitx5 draws its own candidate window again; one key less and more redraws it.
kill "$reader_pid"
e2e_within 5 ui_is classicui || fail "fcitx5 did not take its candidate window back"
xdotool key BackSpace n
candidate_window_shown() {
  xwininfo -name "Fcitx5 Input Window" 2>/dev/null | grep -q "Map State: IsViewable"
}
e2e_within 5 candidate_window_shown || fail "the candidate window did not show over the name box"
sleep 0.2
import -window root "$out/input-method-candidates.png"
xdotool key "$choose"
candidate_window_gone() { ! candidate_window_shown; }
e2e_within 5 candidate_window_gone || fail "choosing candidate $choose did not close the candidate list"
xdotool key ctrl+space
e2e_within 5 state_is 1 || fail "Ctrl+Space did not turn the input method off again"
im_settled

for box in "317 38 50" "133 70 100" "317 70 3" "133 102 5"; do
  read -r x y digits <<<"$box"
  click "$x" "$y"
  xdotool type --delay 40 "$digits"
  im_settled
done
click 214 104
sleep 0.4
import -window root "$out/input-method-added.png"
# A refusal of the add ("友情提示" naming an empty box) would otherwise pass for the export's box.
message_shown() { [ -n "$(e2e_window_named "友情提示")" ]; }
if e2e_within 1 message_shown; then
  sleep 0.2
  import -window root "$out/input-method-refused.png"
  fail "the add refused the boxes (see $out/input-method-refused.png)"
fi

# "导出文本" writes the file and confirms with the message box "友情提示", closed with Enter.
click 347 104
message_focused() { [ "$(xdotool getactivewindow getwindowname 2>/dev/null || true)" = "友情提示" ]; }
e2e_within 5 message_focused || fail "the export did not confirm with a message box"
sleep 0.2
import -window root "$out/input-method-exported.png"
xdotool key Return
message_gone() { [ -z "$(e2e_window_named "友情提示")" ]; }
e2e_within 5 message_gone || fail "the message box did not close on Enter"

[ -f "$export_file" ] || fail "the export wrote no $export_file (its box: $out/input-method-exported.png)"
cp "$export_file" "$out/input-method-export.txt"
expected="$im_home/expected"
{
  printf '%s\r\n' ";武器名称 中毒几率 掉血数值 基本时间 扩展时间" | iconv -f UTF-8 -t GBK
  printf '\xc4\xbe\xbd\xa3 50 100 3 5 \r\n'
} >"$expected"
if ! cmp -s "$expected" "$export_file"; then
  echo "expected:" >&2
  od -An -c -tx1 "$expected" >&2
  echo "written:" >&2
  od -An -c -tx1 "$export_file" >&2
  fail "the exported row does not hold 木剑 (GBK C4 BE BD A3) and the four numbers"
fi
rm -f "$export_file"
echo "PASS: 木剑 typed as mujian through fcitx5 reached the name box, the table and the export file"
