#!/usr/bin/env bash
# scripts/install.sh for a user whose home is a scratch folder: what the install puts where, the
# desktop entry valid under desktop-file-validate and naming the installed program, the icon in the
# hicolor theme, an install over an earlier one, and a removal that leaves nothing of the tool but
# the export file the tool wrote. Usage: tests/scripts/install_test.sh <built executable>
set -euo pipefail
root=$(realpath "$(dirname "$0")/../..")
built=$(realpath "$1")
install="$root/scripts/install.sh"
name=poison-weapon-editor
icon="$root/assets/icon/program.png"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The desktop entry's key, as written.
key() { sed -n "s/^$2=//p" "$1"; }

# The program the entry's Exec key starts: the string value's escapes undone, then the quoted
# arguments split the way the desktop does (a subset of the shell's double quotes).
exec_program() {
  local value
  value=$(key "$1" Exec | sed 's/\\\\/\\/g')
  local plain=${value//%%/}
  [[ "$plain" != *%* ]] || fail "Exec has a field code: $value"
  eval "set -- ${value//%%/%}"
  [ $# -eq 1 ] || fail "Exec is not one program: $value"
  printf '%s' "$1"
}

# check_installed <data dir>: every file in place and the entry sound.
check_installed() {
  local data=$1
  local program="$data/$name/$name" entry="$data/applications/$name.desktop"
  [ -x "$program" ] || fail "no executable program at $program"
  cmp -s "$built" "$program" || fail "the installed program differs from the built one"
  cmp -s "$icon" "$data/icons/hicolor/128x128/apps/$name.png" || fail "no 128x128 icon in hicolor"
  [ -f "$entry" ] || fail "no desktop entry at $entry"
  local report
  report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
  [ -z "$report" ] || fail "desktop-file-validate: $report"
  [ "$(exec_program "$entry")" = "$program" ] || fail "Exec does not start $program"
  [ "$(key "$entry" TryExec)" = "$program" ] || fail "TryExec is not $program"
  [ "$(key "$entry" Icon)" = "$name" ] || fail "Icon is not the theme name $name"
  [ "$(key "$entry" 'Name\[zh_CN\]')" = "毒武器编辑器" ] || fail "no Chinese name"
  [ -n "$(key "$entry" Name)" ] && [ -n "$(key "$entry" Categories)" ] || fail "no Name or Categories"
  if command -v gtk-update-icon-cache >/dev/null; then
    grep -qa "$name" "$data/icons/hicolor/icon-theme.cache" || fail "icon cache without the icon"
  fi
}

# check_nothing_left <home>: only the desktop's own caches may stay, and they name the tool no more.
check_nothing_left() {
  local left
  left=$(find "$1" -type f ! -name icon-theme.cache ! -name mimeinfo.cache)
  [ -z "$left" ] || fail "left after the removal: $left"
  if grep -rlaq "$name" "$1"; then fail "a cache still names the tool: $(grep -rla "$name" "$1")"; fi
}

echo "== default data folder, a home with a space, a percent sign and a dollar in its path"
home="$scratch/home dir %u \$x"
mkdir -p "$home"
out=$(HOME="$home" XDG_DATA_HOME= "$install" --from "$built")
echo "$out"
check_installed "$home/.local/share"
[ -z "$(ls -A "$scratch" | grep -v '^home dir')" ] || fail "wrote outside the home"

echo "== again over the earlier install, while the installed program runs"
QT_QPA_PLATFORM=offscreen "$home/.local/share/$name/$name" >/dev/null 2>&1 &
running=$!
HOME="$home" XDG_DATA_HOME= "$install" --from "$built" >/dev/null
kill "$running" 2>/dev/null || true
wait "$running" 2>/dev/null || true
check_installed "$home/.local/share"

echo "== removal leaves nothing"
HOME="$home" XDG_DATA_HOME= "$install" --remove
[ ! -e "$home/.local/share/$name" ] || fail "the program's folder is still there"
check_nothing_left "$home"

echo "== XDG_DATA_HOME chosen by the user; nothing goes to the home"
home2="$scratch/home2" data="$scratch/data"
mkdir -p "$home2"
HOME="$home2" XDG_DATA_HOME="$data" "$install" --from "$built" >/dev/null
check_installed "$data"
[ -z "$(find "$home2" -mindepth 1)" ] || fail "wrote into the home: $(find "$home2" -mindepth 1)"

echo "== removal keeps the export file the tool wrote beside its program"
export_file="$data/$name/新PoisonWeapon.txt"
printf ';武器名称\r\n' >"$export_file"
out=$(HOME="$home2" XDG_DATA_HOME="$data" "$install" --remove)
echo "$out"
[ -f "$export_file" ] || fail "the export file was removed"
[ "$(ls -A "$data/$name")" = "新PoisonWeapon.txt" ] || fail "more than the export file was kept"
[[ "$out" == *"Kept $data/$name"* ]] || fail "the removal did not say what it kept"
rm "$export_file"
check_nothing_left "$data"

echo "== removal when nothing is installed"
HOME="$home2" XDG_DATA_HOME="$data" "$install" --remove >/dev/null
echo "install and removal: ok"
