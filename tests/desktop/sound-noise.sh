#!/usr/bin/env bash
# A window started where no sound card answers says so in one line of its own: the sound libraries'
# raw lines stay off standard error (ALSA's go to the log file at debug level, OpenAL Soft's to
# openal.log beside it). Usage:
# sound-noise.sh STRIKE30
set -u
exe=$1
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing; skipped"; exit 77; }
box=$(mktemp -d)
trap 'rm -rf "$box"' EXIT
# ALSA's stock configuration looks for card 0: only a machine without one shows the noise.
if grep -q '^ *[0-9]' /proc/asound/cards 2>/dev/null; then
  echo "this machine has a sound card; skipped"
  exit 77
fi
env -u ALSOFT_LOGLEVEL -u ALSOFT_LOGFILE XDG_CONFIG_HOME="$box/config" XDG_STATE_HOME="$box/state" \
  ALSOFT_DRIVERS=alsa HOME="$box" GALLIUM_DRIVER=llvmpipe \
  timeout 120 xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --data "$box/record" --scene 1 --log-level debug \
  "+wait 0.2" +quit </dev/null >"$box/out" 2>"$box/err"
status=$?
fail=0
[ "$status" = 0 ] || { echo "exit status $status"; fail=1; }
if grep -v "^strike30: audio: no sound device could be opened; playing without sound$" "$box/err" | grep -q .; then
  echo "standard error holds more than the one line about sound:"
  cat "$box/err"
  fail=1
fi
grep -q "no sound device could be opened" "$box/err" || { echo "no line about the missing sound device"; cat "$box/err"; fail=1; }
grep -q "\[warning\] strike30: audio: no sound device could be opened" "$box/state/strike30/strike30.log" ||
  { echo "the log file lacks the line"; fail=1; }
# What ALSA said is kept, at debug level, in the log rather than on standard error.
grep -q "\[debug\] ALSA .*cannot find card" "$box/state/strike30/strike30.log" ||
  { echo "the log file lacks ALSA's own lines"; cat "$box/state/strike30/strike30.log"; fail=1; }
exit $fail
