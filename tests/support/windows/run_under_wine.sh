#!/bin/sh
# CTest's way to run a Windows test program: run_under_wine.sh <wine> <program> [arguments...].
# Wine's own messages stay off (WINEDEBUG=-all). The program's standard output, where GoogleTest
# reports, is passed straight through; its standard error goes through a file, shown when the
# program ends, because the Wine server and the services that the first program of a session
# starts keep that program's standard error open until they leave, seconds later, and CTest waits
# for every holder of the output.
WINEDEBUG=-all
export WINEDEBUG
errors=$(mktemp) || exit 1
trap 'cat "$errors" >&2; rm -f "$errors"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
"$@" 2>"$errors"
