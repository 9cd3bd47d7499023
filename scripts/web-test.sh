#!/usr/bin/env bash
# Builds the browser version (scripts/build-web.sh), runs the record's tests under Node and plays
# the page in headless Chromium as a phone (tests/web/browser-test.mjs); screenshots of each step go
# to build-web/screenshots/. When the web tool chain cannot be installed on this machine the step is
# skipped, saying so.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$(date +%s)
mkdir -p build-web
if ! bash scripts/build-web.sh >build-web/build.log 2>&1; then
  if ! command -v emcc >/dev/null || ! command -v chromium >/dev/null; then
    echo "web: SKIPPED: the web tool chain (emscripten, chromium) could not be installed; see build-web/build.log"
    exit 0
  fi
  tail -40 build-web/build.log
  echo "web: the browser build failed (the whole log is build-web/build.log)"
  exit 1
fi
built=$(date +%s)
echo "web: built in $((built - started)) s"
# What a phone downloads, compressed as the test's server sends it (gzip -6).
total=0
for file in strike30.wasm strike30.data strike30.js index.html page.js; do
  bytes=$(gzip -6 -c "build-web/$file" | wc -c)
  total=$((total + bytes))
  echo "web: $file $(stat -c %s "build-web/$file") bytes, $bytes compressed"
done
echo "web: download $total bytes compressed in all"
echo "web: the record's tests under Node"
# Debian's emcc finds its JavaScript optimiser's modules (acorn) only through NODE_PATH.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
cmake --build build-web -j "${S30_JOBS:-$(nproc)}" --target s30_node_tests >>build-web/build.log 2>&1 ||
  { tail -40 build-web/build.log; echo "web: the tests under Node failed to build"; exit 1; }
ctest --test-dir build-web --output-on-failure
rm -rf build-web/screenshots
node tests/web/browser-test.mjs build-web build-web/screenshots
echo "web: browser test took $(($(date +%s) - built)) s"
