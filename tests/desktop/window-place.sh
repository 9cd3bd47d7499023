#!/usr/bin/env bash
# The window's size and place are kept between runs (a size on the command line wins), and the
# window is never smaller than 854x480 nor narrower than 16:9, where panels would be cut off.
# Usage: window-place.sh STRIKE30
set -u
exe=$1
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing; skipped"; exit 77; }
box=$(mktemp -d)
trap 'rm -rf "$box"' EXIT
export XDG_CONFIG_HOME=$box/config XDG_STATE_HOME=$box/state ALSOFT_DRIVERS=null GALLIUM_DRIVER=llvmpipe
fail=0
shot() { # NAME ARGS...: a windowed run on the box's record that takes a screenshot NAME.png
  local name=$1
  shift
  timeout 120 xvfb-run -a -s "-screen 0 1920x1080x24" "$exe" --data "$box/record" --scene 1 "$@" \
    "+wait 0.5" "+screenshot $box/$name.png" +quit </dev/null >"$box/$name.out" 2>"$box/$name.err"
  [ $? = 0 ] || { echo "run $name failed"; cat "$box/$name.err"; fail=1; }
}
size() { python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$1"; }
expect() { # WHAT WANT GOT
  [ "$2" = "$3" ] || { echo "$1: expected $2, got $3"; fail=1; }
}
stored() { "$exe" --headless --data "$box/record" "+pref get $1" +quit </dev/null 2>/dev/null; }

shot asked --width 1100 --height 600
expect "asked for" 1100x600 "$(size "$box/asked.png")"
expect "stored width" "int 1100" "$(stored WindowWidth)"
expect "stored height" "int 600" "$(stored WindowHeight)"
case $(stored WindowX) in
"int -2147483648" | "") echo "no position stored"; fail=1 ;;
esac
shot kept
expect "the next run without a size" 1100x600 "$(size "$box/kept.png")"
shot square --width 1000 --height 1000
expect "a square window is kept 16:9" 1000x562 "$(size "$box/square.png")"
shot tiny --width 400 --height 300
expect "a tiny window" 854x480 "$(size "$box/tiny.png")"
exit $fail
