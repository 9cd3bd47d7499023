#!/usr/bin/env bash
# The whole campaign from a fresh record, played by the bot through the menus: every one of the 30
# missions must be won, each with all three stars, and the run must end with status 0.
set -u
exe=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

ALSOFT_DRIVERS=null "$exe" --headless --data "$data" --campaign </dev/null >"$data/stdout" 2>"$data/stderr"
status=$?
cat "$data/stdout"

fail=0
if [ "$status" != 0 ]; then
  echo "exit status $status, expected 0"
  fail=1
fi
for n in $(seq 1 30); do
  if ! grep -Eq "^mission=$n result=won stars=3 " "$data/stdout"; then
    echo "mission $n was not won with three stars"
    fail=1
  fi
done
if [ $fail -ne 0 ]; then
  echo "--- standard error:"
  cat "$data/stderr"
fi
exit $fail
