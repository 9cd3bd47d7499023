#!/usr/bin/env bash
# The game's window carries its own icon (the art tool's 64x64 one) for task bars and switchers.
# Usage: window-icon.sh STRIKE30
set -u
exe=$1
command -v xvfb-run >/dev/null && command -v xprop >/dev/null && command -v xwininfo >/dev/null ||
  { echo "xvfb-run, xprop or xwininfo is missing; skipped"; exit 77; }
box=$(mktemp -d)
trap 'rm -rf "$box"' EXIT
export XDG_CONFIG_HOME=$box/config XDG_STATE_HOME=$box/state ALSOFT_DRIVERS=null GALLIUM_DRIVER=llvmpipe
timeout 120 xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  "$1" --data "$2/record" --scene 1 "+wait 8" +quit </dev/null >/dev/null 2>"$2/err" &
  game=$!
  # The window is named as it is made, and given its icon just after: ask until both are there.
  for _ in $(seq 1 60); do
    id=$(xwininfo -root -tree | awk "/\"Strike30\"/ {print \$1; exit}")
    [ -n "$id" ] && xprop -id "$id" _NET_WM_ICON 2>/dev/null | head -n 1 >"$2/icon"
    grep -q "Icon (" "$2/icon" 2>/dev/null && break
    sleep 0.1
  done
  kill "$game" 2>/dev/null
  wait "$game"
' _ "$exe" "$box"
if ! grep -q "Icon (64 x 64)" "$box/icon" 2>/dev/null; then
  echo "the window has no 64x64 icon:"
  cat "$box/icon" "$box/err" 2>/dev/null
  exit 1
fi
