#!/usr/bin/env bash
# Fuzz smoke run: configures a clang build tree, builds the libFuzzer targets (the kit, the
# platform libraries and the weapon file format only) and runs each for about the given seconds
# on its seed corpus: decode_image_fuzz on fuzz/corpus, weapon_file_fuzz on fuzz/weapon_corpus.
# Usage: tests/fuzz/smoke.sh [build-dir] [seconds]
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=${1:-build-fuzz}
seconds=${2:-30}
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$dir" --target decode_image_fuzz weapon_file_fuzz -j 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# run <target> <seed corpus> <max input length>
run() {
  mkdir -p "$work/$1"
  cp "$2"/* "$work/$1"/
  "$dir"/fuzz/"$1" -max_total_time="$seconds" -max_len="$3" -rss_limit_mb=2048 \
    -artifact_prefix="$dir/$1-" \
    -print_final_stats=1 "$work/$1"
}
run decode_image_fuzz fuzz/corpus 4096
run weapon_file_fuzz fuzz/weapon_corpus 4096
