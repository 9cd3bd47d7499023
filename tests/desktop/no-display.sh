#!/usr/bin/env bash
# A windowed run with no display to show a window on stops with the window error, not a silent
# exit 0 on SDL's off-screen fallback.
set -u
exe=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$data" ALSOFT_DRIVERS=null \
  "$exe" --data "$data/record" +quit >"$data/out" 2>"$data/err" </dev/null
status=$?
if [ "$status" = 0 ]; then
  echo "exit status 0 without a window"
  cat "$data/err"
  exit 1
fi
if ! grep -q "cannot open the game window" "$data/err"; then
  echo "no window error on standard error:"
  cat "$data/err"
  exit 1
fi
