#!/usr/bin/env bash
# Installs the tool for the current user, without root, and registers it with the desktop:
#   scripts/install.sh                  installs the missing packages, builds the tool, installs it
#   scripts/install.sh --from <program> installs that already built executable as it is
#   scripts/install.sh --remove         removes what the install put there; export files stay
# The tool writes its export file next to its executable, so the executable goes into a folder of
# its own that the user owns, ${XDG_DATA_HOME:-~/.local/share}/poison-weapon-editor/; the desktop
# entry goes to .../applications/ and the program icon to the hicolor theme in .../icons/. Any
# step that fails stops the script with a message and a non-zero status.
set -euo pipefail
[ "${1:-}" = --from ] && [ $# -eq 2 ] && set -- --from "$(realpath -- "$2")"
cd "$(dirname "$0")/.."

name=poison-weapon-editor
# The XDG base directories are absolute paths; a relative one is to be ignored.
data=${XDG_DATA_HOME:-}
[[ "$data" == /* ]] || data=$HOME/.local/share
app_dir=$data/$name
program=$app_dir/$name
entry=$data/applications/$name.desktop
icon_theme=$data/icons/hicolor

fail() { echo "install: $*" >&2; exit 1; }

# The desktop's caches of entries and icons, where the tools that keep them are installed.
refresh_caches() {
  if command -v update-desktop-database >/dev/null && [ -d "$data/applications" ]; then
    update-desktop-database -q "$data/applications" || true
  fi
  if command -v gtk-update-icon-cache >/dev/null && [ -d "$icon_theme" ]; then
    gtk-update-icon-cache -q -f -t "$icon_theme" || true
  fi
}

# The Exec key's value for one program path: quoted as one argument (\ " ` $ escaped inside the
# quotes, % doubled), then every backslash escaped again as the key's string value needs.
exec_value() {
  local s=$1
  s=${s//\\/\\\\}
  s=${s//\"/\\\"}
  s=${s//\`/\\\`}
  s=${s//\$/\\\$}
  s=${s//%/%%}
  s="\"$s\""
  printf '%s' "${s//\\/\\\\}"
}

# A PNG's width from its header (the icon is square).
png_width() { od -An -tu1 -j16 -N4 "$1" | awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4}'; }

remove() {
  rm -f "$entry"
  find "$icon_theme" -path "*/apps/$name.png" -delete 2>/dev/null || true
  rm -f "$program" "$program.new"
  if [ -d "$app_dir" ] && ! rmdir "$app_dir" 2>/dev/null; then
    echo "Kept $app_dir: it holds files the tool wrote (the export file)."
  fi
  refresh_caches
  echo "Removed $name."
}

install_program() {
  local built=$1 icon=assets/icon/program.png
  [ -x "$built" ] || fail "no executable at $built"
  local size
  size=$(png_width "$icon")
  [[ "$size" =~ ^[1-9][0-9]*$ ]] || fail "cannot read the size of $icon"

  mkdir -p "$app_dir"
  # Copied beside the old one and renamed over it, so that a running copy keeps its file.
  cp "$built" "$program.new"
  chmod 755 "$program.new"
  mv -f "$program.new" "$program"

  mkdir -p "$icon_theme/${size}x$size/apps"
  install -m 644 "$icon" "$icon_theme/${size}x$size/apps/$name.png"

  mkdir -p "$data/applications"
  local exec tryexec
  exec=$(exec_value "$program")
  tryexec=${program//\\/\\\\}
  # Placeholders replaced as plain text (awk's index and substr), whatever the path holds.
  EXEC=$exec TRYEXEC=$tryexec ICON=$name awk '
    function put(line, key,   i) {
      i = index(line, "@" key "@")
      return i ? substr(line, 1, i - 1) ENVIRON[key] substr(line, i + length(key) + 2) : line
    }
    { print put(put(put($0, "EXEC"), "TRYEXEC"), "ICON") }' \
    assets/desktop/$name.desktop.in >"$entry.new"
  chmod 644 "$entry.new"
  mv -f "$entry.new" "$entry"

  refresh_caches
  echo "Installed $name: $program"
  echo "Its menu entry is $entry; the export file goes to $app_dir/."
}

case "${1:-}" in
  --remove)
    remove
    ;;
  --from)
    [ $# -eq 2 ] || fail "usage: $0 --from <executable>"
    install_program "$2"
    ;;
  "")
    ./scripts/deps.sh tool
    ./scripts/build.sh --tool build
    install_program build/app/$name
    ;;
  *)
    fail "usage: $0 [--remove | --from <executable>]"
    ;;
esac
