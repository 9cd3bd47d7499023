#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, runs every test, builds the browser
# version and plays it in headless Chromium, then builds again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test there too.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/install-deps.sh

jobs=$(nproc)
export ALSOFT_DRIVERS=null
export XDG_CACHE_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_CACHE_HOME"' EXIT

echo "== release build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DS30_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
echo "== tests"
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 900

echo "== browser build and test"
bash scripts/web-test.sh

# Optimised like the release build, so the bot's whole campaign stays quick under the sanitizers.
echo "== sanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DS30_WERROR=ON -DS30_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"
echo "== tests under sanitizers"
export UBSAN_OPTIONS="exitcode=43:print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
# Headless runs touch no GL, X or fontconfig, so they run with full leak checking.
ASAN_OPTIONS="exitcode=42:detect_leaks=1" ctest --test-dir build-asan -j "$jobs" --output-on-failure \
  --timeout 1800 -LE render
# Mesa unloads its driver before the leak check runs, which leaves its process-lifetime allocations
# without a module to suppress by; windowed runs are checked for memory errors without leak checking.
ASAN_OPTIONS="exitcode=42:detect_leaks=0" ctest --test-dir build-asan -j "$jobs" --output-on-failure \
  --timeout 1800 -L render

echo "== fuzzing (short run on the seed corpus)"
if command -v clang++-14 >/dev/null; then
  bash scripts/fuzz.sh 20
else
  echo "fuzz: clang++-14 is missing; skipping the fuzz targets"
fi
