#!/usr/bin/env bash
# The full crash soak of the player record: 1000 rounds of writing through the console and a
# SIGKILL at a random moment, each followed by an integrity check and a look for lost writes.
# Usage: scripts/crash-soak.sh [ROUNDS] [SEED]   (builds into build-rel)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-1000}
cmake -S . -B build-rel -DS30_WERROR=ON >/dev/null
cmake --build build-rel -j "$(nproc)" --target strike30 CrashSafety >/dev/null
exec build-rel/tests/reliability/CrashSafety build-rel/strike30 "$rounds" ${2:+"$2"}
