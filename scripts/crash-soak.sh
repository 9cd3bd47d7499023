#!/usr/bin/env bash
# The full crash soak of the player record: the kill sweep over every file-changing system call of
# each game action and the power-cut sweep over every change it makes in the data folder, then
# 1000 rounds of writing through the console and a SIGKILL at a random moment, each followed by an
# integrity check and a look for lost writes.
# Usage: scripts/crash-soak.sh [ROUNDS] [SEED]   (builds into build-rel)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-1000}
cmake -S . -B build-rel -DS30_WERROR=ON >/dev/null
cmake --build build-rel -j "$(nproc)" --target strike30 CrashSafety KillSweep PowerCutShim >/dev/null
for action in first-start purchase results rewarded settings restore; do
  build-rel/tests/reliability/KillSweep build-rel/strike30 tests/reliability/kill-sweep "$action"
  build-rel/tests/reliability/KillSweep build-rel/strike30 tests/reliability/kill-sweep "$action" \
    --power-cut build-rel/tests/reliability/libPowerCutShim.so
done
exec build-rel/tests/reliability/CrashSafety build-rel/strike30 "$rounds" ${2:+"$2"}
