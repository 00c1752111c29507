#!/bin/sh
# CTest's way to run a Windows test program: run_under_wine.sh <wine> <program> [arguments...].
# Wine's own messages stay off (WINEDEBUG=-all). The program's standard output, where GoogleTest
# reports, is passed on when the program ends; its standard error goes through a file, shown when
# the program ends, because the Wine server and the services that the first program of a session
# starts keep that program's standard error open until they leave, seconds later, and CTest waits
# for every holder of the output. A program that ends in failure having written nothing at all
# never got as far as GoogleTest (Wine now and then fails to start a program while another one
# starts beside it): it is started once more.
WINEDEBUG=-all
export WINEDEBUG
errors=$(mktemp) || exit 1
output=$(mktemp) || exit 1
trap 'cat "$errors" >&2; rm -f "$errors" "$output"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
"$@" >"$output" 2>"$errors"
code=$?
if [ "$code" -ne 0 ] && [ ! -s "$output" ]; then
  echo "run_under_wine.sh: $2 ended with $code before writing anything; started once more" >&2
  "$@" >"$output" 2>"$errors"
  code=$?
fi
cat "$output"
exit "$code"
