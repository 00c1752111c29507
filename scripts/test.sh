#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the normal build, the
# AddressSanitizer + UndefinedBehaviorSanitizer build, the Windows program's build and its tests
# under Wine, the end-to-end runs under Xvfb (the Windows program's under Wine among them) and a
# short fuzzing run of the image decoder.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh test
./scripts/deps.sh windows

echo "== normal build"
./scripts/build.sh build -DWEAPON_WERROR=ON
ctest --test-dir build --output-on-failure -j "$(nproc)"

echo "== sanitizer build"
./scripts/build.sh build-asan -DWEAPON_WERROR=ON -DWEAPON_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"

echo "== Windows build (mingw-w64), its tests under Wine on an X server of their own with openbox"
./scripts/build-windows.sh build-windows -DBUILD_TESTING=ON -DWEAPON_WERROR=ON \
  -DWEAPON_WINE_DISPLAY=ON
cmake --build build-windows -j "$(nproc)"
./scripts/wine-prefix.sh build-windows/wine-prefix
WINEPREFIX=$PWD/build-windows/wine-prefix tests/support/windows/on_desktop.sh \
  ctest --test-dir build-windows --output-on-failure -j "$(nproc)"
WINEPREFIX=$PWD/build-windows/wine-prefix timeout 30 wineserver -k || true

# Each end-to-end run has five minutes (the longest takes under one). Every step it waits on in
# the tool is bounded by the run itself; what can hang beyond that is a desktop client (an X
# client, Wine's server) waiting on a desktop that stopped answering. Such a run is stopped with
# everything it started, the end of its trace shows where it hung, and it runs once more on a new
# desktop. A run that fails fails at once.
mkdir -p build/e2e
for e2e in tests/e2e/run_*.sh; do
  [ -e "$e2e" ] || continue
  for attempt in 1 2; do
    trace="build/e2e/$(basename "$e2e" .sh)-$attempt.trace"
    echo "== end-to-end: $e2e"
    code=0
    BASH_XTRACEFD=9 timeout -k 10 300 bash -x "$e2e" build 9>"$trace" || code=$?
    [ "$code" -eq 124 ] || [ "$code" -eq 137 ] || break
    echo "!! $e2e hung for five minutes and was stopped; the end of its trace ($trace):"
    tail -n 25 "$trace"
  done
  [ "$code" -eq 0 ] || { echo "FAIL: $e2e (exit code $code)" >&2; exit 1; }
done

echo "== fuzz smoke run"
./tests/fuzz/smoke.sh build-fuzz 30
