#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the game. Extra arguments go to the
# game (for example --touch, --fullscreen, --scene 3).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)"
exec ./build/strike30 "$@"
