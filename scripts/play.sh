#!/usr/bin/env bash
# Installs what is missing, builds the game alone in a release build (no tests, benchmarks or fuzzers;
# scripts/test.sh builds everything) and starts it. Extra arguments go to the game (for example
# --touch, --fullscreen, --scene 3).
#   scripts/play.sh --web [--port N] [--host ADDRESS]
# builds the browser version instead and serves it on 127.0.0.1 (port 8030), printing the address
# to open; --host serves it on another interface, for a phone on the same network.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--web" ]; then
  shift
  port=8030
  host=127.0.0.1
  while [ $# -gt 0 ]; do
    case "$1" in
      --port) port=$2; shift 2 ;;
      --host) host=$2; shift 2 ;;
      *) echo "play.sh --web: unknown option $1 (--port N, --host ADDRESS)" >&2; exit 2 ;;
    esac
  done
  bash scripts/build-web.sh
  if [ "$host" != "127.0.0.1" ] && [ "$host" != "localhost" ]; then
    echo "play.sh: WARNING: serving on $host: every device that reaches this address can load the game" >&2
    echo "play.sh: WARNING: browsers allow offline play and installing only from localhost or https" >&2
  fi
  exec node scripts/serve-web.mjs build-web "$port" "$host"
fi
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target strike30
exec ./build/strike30 "$@"
