#!/usr/bin/env bash
# Builds the browser version into build-web/: installs what is missing (Emscripten, Chromium and
# Node for the browser test, puppeteer-core into a cache), builds the libraries from Debian's
# sources once into ~/.cache/strike30-web, makes the generated assets with a desktop build of the
# tools (build-web/host), then builds the game, its data and its page.
#   scripts/build-web.sh [--debug]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build_type=Release
[ "${1:-}" = "--debug" ] && build_type=RelWithDebInfo
jobs=${S30_JOBS:-$(nproc)}
cache_root=${S30_WEB_CACHE:-${HOME}/.cache/strike30-web}
puppeteer_version=24.10.2

bash scripts/install-deps.sh

# The web tool chain, the browser the test drives, SQLite's generator (tcl), the sound encoder and
# Node with npm.
packages=(emscripten chromium tcl vorbis-tools)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "build-web: installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# puppeteer-core drives the system's Chromium; it downloads no browser of its own.
node_dir=$cache_root/node-puppeteer-$puppeteer_version
if [ ! -d "$node_dir/node_modules/puppeteer-core" ]; then
  echo "build-web: installing puppeteer-core $puppeteer_version into $node_dir"
  mkdir -p "$node_dir"
  (cd "$node_dir" && npm install --silent --no-audit --no-fund --prefix "$node_dir" "puppeteer-core@$puppeteer_version" >&2)
fi

deps=$(S30_JOBS=$jobs S30_WEB_CACHE=$cache_root bash scripts/web-deps.sh)

echo "== desktop tools for the generated assets (build-web/host)"
cmake -S . -B build-web/host -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web/host -j "$jobs" --target s30_assets_data s30_level_nav

echo "== browser build (build-web)"
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=$build_type -DS30_WERROR=ON -DS30_WEB_DEPS="$deps" \
  -DS30_HOST_BUILD="$root/build-web/host" >/dev/null
cmake --build build-web -j "$jobs" --target s30_page
# The browser test finds puppeteer-core beside the page it tests.
ln -sfn "$node_dir/node_modules" build-web/node_modules
echo "build-web: the page is build-web/index.html (scripts/play.sh --web serves it)"
