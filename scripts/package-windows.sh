#!/usr/bin/env bash
# Builds the Windows program (scripts/build-windows.sh) and packs it for handing out:
#   scripts/package-windows.sh [dir]     dir: build-windows by default
# writes <dir>/poison-weapon-editor-<version>-win64.zip with the executable, stripped of its
# symbols and debugging information, and README.txt (app/windows/package-readme.txt, Chinese and
# English, as UTF-8 with a byte order mark and CRLF line ends, so that Notepad on any Windows shows
# it right).
# Packing the same build again gives the same archive.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-windows}

./scripts/build-windows.sh "$dir"

fail() { echo "package-windows: $*" >&2; exit 1; }
version=$(sed -n 's/^#define WEAPON_VERSION_TEXT "\(.*\)"$/\1/p' "$dir/app/windows/Version.h")
[ -n "$version" ] || fail "no version in $dir/app/windows/Version.h"
name=poison-weapon-editor-$version-win64
zip_file=$(realpath -m "$dir/$name.zip")

# The time of the last commit: the files' times in the archive, and the executable's link time
# that strip writes into its header (it takes SOURCE_DATE_EPOCH instead of the clock).
stamp=$(git log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH=$stamp

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
x86_64-w64-mingw32-strip --strip-all -o "$stage/poison-weapon-editor.exe" \
  "$dir/app/poison-weapon-editor.exe"
{
  printf '\357\273\277'
  sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' app/windows/package-readme.txt
} >"$stage/README.txt"
touch -d "@$stamp" "$stage/poison-weapon-editor.exe" "$stage/README.txt"

rm -f "$zip_file"
(cd "$stage" && TZ=UTC zip -X -q "$zip_file" poison-weapon-editor.exe README.txt)
echo "$zip_file"
