#!/usr/bin/env bash
# Installs what is missing, builds the game alone in a release build (no tests, benchmarks or fuzzers;
# scripts/test.sh builds everything) and starts it. Extra arguments go to the game (for example
# --touch, --fullscreen, --scene 3).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target strike30
exec ./build/strike30 "$@"
