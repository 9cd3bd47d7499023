#!/usr/bin/env bash
# Hostile or odd files and a second copy of the game, one case per run: each is refused with its
# path or handled as documented, and nothing hangs or crashes (exit status 124 or more).
# Usage: hostile-files.sh STRIKE30 CASE   (docs/reliability.md lists the cases)
set -u
exe=$1
case_name=$2
box=$(mktemp -d)
first=
cleanup() {
  [ -n "$first" ] && kill "$first" 2>/dev/null
  rm -rf "$box"
}
trap cleanup EXIT
export ALSOFT_DRIVERS=null XDG_CACHE_HOME=$box/cache
fail=0

# game NAME ARGS...: runs the game headless with standard input from /dev/null, output in $box/NAME.*
game() {
  local name=$1
  shift
  timeout 60 "$exe" "$@" </dev/null >"$box/$name.out" 2>"$box/$name.err"
  status=$?
  if [ "$status" -ge 124 ]; then
    echo "$case_name: run '$name' crashed or hung (status $status)"
    cat "$box/$name.err"
    fail=1
  fi
}
expect_status() {
  [ "$status" -eq "$1" ] || { echo "$case_name: exit status $status, expected $1"; cat "$box"/*.err; fail=1; }
}
expect_err() { # NAME TEXT: standard error mentions TEXT
  grep -qF -- "$2" "$box/$1.err" || { echo "$case_name: '$1' said nothing about '$2'"; cat "$box/$1.err"; fail=1; }
}
expect_out() { # NAME TEXT: a line of standard output equals TEXT
  grep -qxF -- "$2" "$box/$1.out" || { echo "$case_name: '$1' printed no line '$2'"; cat "$box/$1.out"; fail=1; }
}

case $case_name in
second-copy)
  # The first copy keeps running on the folder (its standard input stays open); a second one,
  # headless or windowed, refuses with one line and status 1 and never touches the record.
  mkdir -p "$box/d"
  mkfifo "$box/input"
  "$exe" --headless --data "$box/d" <"$box/input" >"$box/first.out" 2>"$box/first.err" &
  first=$!
  exec 3>"$box/input"
  echo 'pref set Gold int 5' >&3
  echo 'pref get Gold' >&3
  for _ in $(seq 200); do
    grep -q 'int 5' "$box/first.out" && break
    sleep 0.05
  done
  before=$(sqlite3 "$box/d/record.db" "SELECT value FROM prefs WHERE key = 'Gold'")
  printf 'pref set Gold int 9\n' >"$box/second.s30"
  game second --headless --data "$box/d" --exec "$box/second.s30"
  expect_status 1
  [ "$(cat "$box/second.err")" = "strike30: already running on the record in $box/d" ] ||
    { echo "$case_name: unexpected message:"; cat "$box/second.err"; fail=1; }
  env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$exe" --data "$box/d" --exec "$box/second.s30" </dev/null \
    >"$box/windowed.out" 2>"$box/windowed.err"
  status=$?
  expect_status 1
  expect_err windowed "strike30: already running on the record in $box/d"
  after=$(sqlite3 "$box/d/record.db" "SELECT value FROM prefs WHERE key = 'Gold'")
  [ "$before" = 5 ] && [ "$after" = 5 ] || { echo "$case_name: Gold went from '$before' to '$after'"; fail=1; }
  echo quit >&3
  exec 3>&-
  wait "$first"
  first=
  # Once the first copy is gone, its lock is too.
  game third --headless --data "$box/d" --exec "$box/second.s30"
  expect_status 0
  ;;
exec-refused)
  # Scripts that are no regular file, or too large, are refused by path before anything is read.
  mkdir "$box/folder"
  mkfifo "$box/fifo"
  head -c $((17 * 1024 * 1024)) /dev/zero | tr '\0' '\n' >"$box/huge.s30"
  for script in /dev/zero "$box/folder" "$box/fifo" "$box/missing.s30" "$box/huge.s30"; do
    name=$(basename "$script")
    game "$name" --headless --data "$box/d" --exec "$script"
    expect_status 1
    expect_err "$name" "strike30: --exec: $script: "
  done
  expect_err zero "is a device"
  expect_err folder "is a directory"
  expect_err fifo "is a pipe"
  expect_err huge.s30 "larger than"
  ;;
config-refused)
  mkdir "$box/folder"
  for config in /dev/zero "$box/folder"; do
    name=$(basename "$config")
    game "$name" --headless --data "$box/d" --config "$config"
    expect_status 2
    expect_err "$name" "strike30: configuration: $config: "
  done
  ;;
non-finite-floats)
  # A float the console accepts is one the record can hold; the rest are refused, none stored.
  for value in inf -inf nan 1e39; do
    printf 'pref set Sensitivity float %s\n' "$value" >"$box/set.s30"
    game "set$value" --headless --data "$box/d" --exec "$box/set.s30"
    expect_status 1
    expect_err "set$value" "'$value' is not a number"
  done
  printf 'pref get Sensitivity\n' >"$box/get.s30"
  game get --headless --data "$box/d" --exec "$box/get.s30"
  expect_status 0
  expect_out get "(none)"
  ;;
odd-record)
  # A link at record.db to a file outside the folder, then a FIFO there: both are damage, moved
  # aside, and the last good copy restored; the outside file keeps every byte.
  printf 'pref set Gold int 5\n' >"$box/write.s30"
  game write --headless --data "$box/d" --exec "$box/write.s30"
  printf 'outside' >"$box/outside"
  rm -f "$box/d/record.db" "$box/d/record.db-wal" "$box/d/record.db-shm"
  ln -s "$box/outside" "$box/d/record.db"
  printf 'pref get Gold\npref set Gold int 6\n' >"$box/read.s30"
  game link --headless --data "$box/d" --exec "$box/read.s30"
  expect_status 0
  expect_out link "int 5"
  expect_err link "symbolic link"
  [ "$(cat "$box/outside")" = outside ] || { echo "$case_name: the file outside was written"; fail=1; }
  [ -f "$box/d/record.db" ] && [ ! -L "$box/d/record.db" ] || { echo "$case_name: record.db is no file"; fail=1; }
  rm -f "$box/d/record.db" "$box/d/record.db-wal" "$box/d/record.db-shm"
  mkfifo "$box/d/record.db"
  game fifo --headless --data "$box/d" --exec "$box/read.s30"
  expect_status 0
  expect_out fifo "int 6"
  expect_err fifo "FIFO"
  ;;
*)
  echo "unknown case $case_name"
  exit 2
  ;;
esac
exit $fail
