#!/usr/bin/env bash
# Builds the browser version (scripts/build-web.sh) and plays it in headless Chromium as a phone
# (tests/web/browser-test.mjs); screenshots of each step go to build-web/screenshots/. When the web
# tool chain cannot be installed on this machine the step is skipped, saying so.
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
rm -rf build-web/screenshots
node tests/web/browser-test.mjs build-web build-web/screenshots
echo "web: browser test took $(($(date +%s) - built)) s"
