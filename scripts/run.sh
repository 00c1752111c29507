#!/usr/bin/env bash
# Installs the missing packages that building and running the tool needs, builds the tool alone
# and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh tool
./scripts/build.sh --tool build
exec ./build/app/poison-weapon-editor
