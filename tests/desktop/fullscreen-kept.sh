#!/usr/bin/env bash
# F11 puts the window in fullscreen and the choice is kept: the next run opens in fullscreen (its
# screenshot is the whole 1280x720 screen, not the 1024x576 window asked for) until Alt+Enter turns
# it back (the setting; Xvfb without a window manager does not shrink the window again, so its size
# is not checked). Usage: fullscreen-kept.sh STRIKE30
set -u
exe=$1
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing; skipped"; exit 77; }
box=$(mktemp -d)
trap 'rm -rf "$box"' EXIT
export XDG_CONFIG_HOME=$box/config XDG_STATE_HOME=$box/state ALSOFT_DRIVERS=null GALLIUM_DRIVER=llvmpipe
fail=0
run() { # NAME ARGS...: a windowed run on the box's record
  local name=$1
  shift
  timeout 120 xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --data "$box/record" --scene 1 --width 1024 --height 576 \
    "$@" </dev/null >"$box/$name.out" 2>"$box/$name.err"
  [ $? = 0 ] || { echo "run $name failed"; cat "$box/$name.err"; fail=1; }
}
size() { python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$1"; }
expect() { # NAME WANT GOT
  [ "$2" = "$3" ] || { echo "$1: expected $2, got $3"; fail=1; }
}

run first "+wait 0.5" "+screenshot $box/windowed.png" "+key f11 down" "+frames 2" "+key f11 up" "+wait 0.5" \
  "+screenshot $box/full.png" "+get Fullscreen" +quit
expect "first run's setting" On "$(tail -n 1 "$box/first.out")"
expect "before F11" 1024x576 "$(size "$box/windowed.png")"
expect "after F11" 1280x720 "$(size "$box/full.png")"

run second "+wait 0.5" "+screenshot $box/kept.png" "+key left alt down" "+key return down" "+frames 2" \
  "+key return up" "+key left alt up" "+get Fullscreen" +quit
expect "next run" 1280x720 "$(size "$box/kept.png")"
expect "second run's setting" Off "$(tail -n 1 "$box/second.out")"
exit $fail
