#!/usr/bin/env bash
# Installs what is missing, builds the tool and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh tool
./scripts/build.sh build
exec ./build/app/poison-weapon-editor
