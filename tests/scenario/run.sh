#!/usr/bin/env bash
# Runs one console script headless on a fresh record and compares its standard output with the
# expected file beside it (and its standard error with NAME.err when there is one, the data
# folder's path written as DATA). A script's first lines may carry options for the game, and shell commands
# run in the data folder before it starts (the game itself is "$S30"), in order:
#   #! args: --scene 1 --ads fill=1,latency=0
#   #! setup: truncate -s 3000 record.db
# The run's configuration and state folders are config/strike30 and state/strike30 in the data folder.
set -u
exe=$1
script=$2
base=${script%.s30}
expected=$base.out
want_status=0
[ -f "$base.status" ] && want_status=$(cat "$base.status")

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# The configuration (autoexec.cfg) and the state (log, console history) of the run are its own too:
# config/strike30 and state/strike30 in the data folder, which setup lines may fill.
export XDG_CONFIG_HOME=$data/config XDG_STATE_HOME=$data/state
args=$(sed -n 's/^#! args: //p' "$script" | head -n 1)
while IFS= read -r setup; do
  (S30=$(realpath "$exe") && cd "$data" && S30=$S30 ALSOFT_DRIVERS=null bash -c "$setup") || { echo "setup failed: $setup"; exit 1; }
done < <(sed -n 's/^#! setup: //p' "$script")

# shellcheck disable=SC2086
ALSOFT_DRIVERS=null "$exe" --headless --data "$data" $args --exec "$script" </dev/null \
  >"$data/stdout" 2>"$data/stderr"
status=$?

fail=0
if [ "$status" != "$want_status" ]; then
  echo "exit status $status, expected $want_status"
  fail=1
fi
if ! diff -u "$expected" "$data/stdout" >"$data/diff"; then
  echo "standard output differs from $expected:"
  cat "$data/diff"
  fail=1
fi
if [ -f "$base.err" ]; then
  sed "s|$data|DATA|g" "$data/stderr" >"$data/stderr.seen"
  if ! diff -u "$base.err" "$data/stderr.seen" >"$data/diff"; then
    echo "standard error differs from $base.err:"
    cat "$data/diff"
    fail=1
  fi
fi
if [ $fail -ne 0 ]; then
  echo "--- standard error:"
  cat "$data/stderr"
fi
exit $fail
