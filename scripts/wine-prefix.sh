#!/usr/bin/env bash
# Makes a Wine prefix for running the Windows program here: scripts/wine-prefix.sh <folder>.
# Windows links its dialog fonts (Tahoma, MS Shell Dlg, Segoe UI…) to CJK fonts on every language
# edition, so that a message box or menu in Chinese reads right on an English Windows; a new Wine
# prefix has no such links and shows boxes instead. The prefix gets the same links, to the
# WenQuanYi Micro Hei font the tool's packages install. Does nothing to a prefix made before.
set -euo pipefail
prefix=$(realpath -m "${1:?usage: $0 <prefix folder>}")
export WINEPREFIX=$prefix WINEDEBUG=-all
[ -f "$prefix/.weapon-prefix-ready" ] && exit 0
# No display is needed to make it; Wine asks for no Mono or Gecko installer when they are off.
WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY= wineboot -i >/dev/null 2>&1
key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink'
for face in "Tahoma" "MS Shell Dlg" "MS Shell Dlg 2" "Segoe UI" "Microsoft Sans Serif" "MS Sans Serif"; do
  DISPLAY= wine reg add "$key" /v "$face" /t REG_MULTI_SZ /d "wqy-microhei.ttc,WenQuanYi Micro Hei" /f >/dev/null 2>&1
done
wineserver -w
touch "$prefix/.weapon-prefix-ready"
