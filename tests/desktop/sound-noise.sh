#!/usr/bin/env bash
# A window started where no sound card answers says so in one line of its own: the sound libraries'
# raw lines stay off standard error (ALSA's go to the log file at debug level). Usage:
# sound-noise.sh STRIKE30
set -u
exe=$1
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing; skipped"; exit 77; }
box=$(mktemp -d)
trap 'rm -rf "$box"' EXIT
# An ALSA configuration naming a card that does not exist: the same on every machine.
printf 'pcm.!default { type hw card 7 }\nctl.!default { type hw card 7 }\n' >"$box/.asoundrc"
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
grep -q "no sound device could be opened" "$box/state/strike30/strike30.log" ||
  { echo "the log file lacks the line"; fail=1; }
exit $fail
