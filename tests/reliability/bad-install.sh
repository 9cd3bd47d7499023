#!/usr/bin/env bash
# A broken install as a user would have it, one case per run: the game must answer with a clear
# message or its stated default, and never crash (a crash is an exit status of 128 or more).
# Usage: bad-install.sh STRIKE30 SOURCE_DIR CASE   (docs/reliability.md lists the cases)
set -u
exe=$1
src=$2
case_name=$3
box=$(mktemp -d)
trap 'rm -rf "$box"' EXIT
export ALSOFT_DRIVERS=null XDG_CACHE_HOME=$box/cache
fail=0

# run NAME ARGS... : runs the game with commands from $box/NAME.s30, output in $box/NAME.{out,err}.
run() {
  local name=$1
  shift
  timeout 60 "$exe" "$@" --exec "$box/$name.s30" </dev/null >"$box/$name.out" 2>"$box/$name.err"
  status=$?
  if [ "$status" -ge 124 ]; then
    echo "$case_name: run '$name' crashed or hung (status $status)"
    cat "$box/$name.err"
    fail=1
  fi
}
expect_out() { # NAME TEXT: a line of standard output equals TEXT
  grep -qxF -- "$2" "$box/$1.out" || { echo "$case_name: '$1' printed no line '$2'"; cat "$box/$1.out"; fail=1; }
}
expect_err() { # NAME TEXT: standard error mentions TEXT
  grep -qF -- "$2" "$box/$1.err" || { echo "$case_name: '$1' said nothing about '$2'"; cat "$box/$1.err"; fail=1; }
}
expect_status() {
  [ "$status" -eq "$1" ] || { echo "$case_name: exit status $status, expected $1"; cat "$box"/*.err; fail=1; }
}
need_xvfb() {
  command -v xvfb-run >/dev/null || { echo "$case_name: xvfb-run is missing; skipped"; exit 77; }
}

long=$(head -c 200000 /dev/zero | tr '\0' 'x')
case $case_name in
wrong-types)
  # Every key of the record holding a type its readers do not expect reads its default.
  cat >"$box/write.s30" <<S30
pref set LevelId string 3
pref set UnlockedLevels string many
pref set Stars1 float 2.5
pref set Gold string 100
pref set Cash float 5
pref set WeaponId string 1
pref set Weapon1 int 1
pref set RateUs string 1
pref set Music int 1
pref set Sound float 1
pref set Sensitivity string 0.5
S30
  run write --headless --data "$box/d"
  printf 'load 1\nframes 10\ntext Canvas/MenuUI/gold\ntext Canvas/MenuUI/cash\nload 2\nframes 120\nscene\n' \
    >"$box/play.s30"
  run play --headless --data "$box/d"
  expect_status 0
  expect_out play 0
  expect_out play 2
  ;;
extremes)
  # Extreme balances show as they are; an infinite sensitivity reads the default; empty and
  # very long texts are only texts.
  cat >"$box/write.s30" <<S30
pref set Gold int 2147483647
pref set Cash int -2147483648
pref set UnlockedLevels int 2147483647
pref set LevelId int -2147483648
pref set WeaponId int 2147483647
pref set Stars1 int -2147483648
pref set Music string
pref set Sound string $long
pref set Weapon1 string $long
S30
  run write --headless --data "$box/d"
  # The console refuses non-finite floats, so the infinite one is planted as a hand edit would.
  sqlite3 "$box/d/record.db" "INSERT OR REPLACE INTO prefs VALUES('Sensitivity', 'float', 9e999)" ||
    { echo "$case_name: cannot plant the infinite float"; fail=1; }
  printf 'load 1\nframes 10\ntext Canvas/MenuUI/gold\ntext Canvas/MenuUI/cash\nload 2\nframes 120\nscene\n' >"$box/play.s30"
  run play --headless --data "$box/d"
  expect_status 0
  expect_out play 2147483647
  expect_out play -2147483648
  expect_out play 2
  expect_err play "Sensitivity"
  ;;
truncated-record)
  # Damage found at start: the record is moved aside and the last good copy (from quit) restored.
  printf 'pref set Gold int 5\n' >"$box/write.s30"
  run write --headless --data "$box/d"
  truncate -s 3000 "$box/d/record.db"
  printf 'pref get Gold\n' >"$box/read.s30"
  run read --headless --data "$box/d"
  expect_status 0
  expect_err read "moved aside"
  expect_out read "int 5"
  ls "$box/d" | grep -q '^record.db.damaged-' || { echo "$case_name: nothing kept aside"; fail=1; }
  ;;
unreadable-record)
  # A record that cannot be opened at all: one message, and the run keeps changes in memory.
  mkdir -p "$box/d/record.db"
  printf 'pref set Gold int 7\npref get Gold\n' >"$box/read.s30"
  run read --headless --data "$box/d"
  expect_status 0
  expect_err read "cannot open"
  expect_out read "int 7"
  ;;
missing-config)
  printf 'quit\n' >"$box/run.s30"
  run run --headless --data "$box/d" --config "$box/none.json"
  expect_status 2
  expect_err run "cannot be read"
  ;;
malformed-config)
  sed 's/"adAppKey": *"[^"]*"/"adAppKey": 1e999/' "$src/data/config.json" >"$box/config.json"
  printf 'quit\n' >"$box/run.s30"
  run run --headless --data "$box/d" --config "$box/config.json"
  expect_status 2
  expect_err run "not valid JSON"
  ;;
missing-assets)
  # No generated files at all: the start stops with the first image it lacks, by name.
  mkdir -p "$box/assets"
  printf 'load 1\nframes 10\nload 2\nframes 60\nscene\n' >"$box/run.s30"
  S30_ASSETS=$box/assets run run --headless --data "$box/d"
  expect_status 2
  expect_err run "generated image $box/assets/Graphics/"
  expect_err run ".png: missing"
  ;;
damaged-image)
  # One texture cut short, as an interrupted copy leaves it: the start names it and stops.
  cp -r "$(dirname "$exe")/assets" "$box/assets"
  truncate -s 2000 "$box/assets/Textures/Brick.png"
  printf 'load 2\nframes 10\n' >"$box/run.s30"
  S30_ASSETS=$box/assets run run --headless --data "$box/d"
  expect_status 2
  expect_err run "$box/assets/Textures/Brick.png: cut short"
  ;;
missing-sound)
  # A sound missing: the game plays on without it, and says which file it lacks when it is wanted.
  cp -r "$(dirname "$exe")/assets" "$box/assets"
  rm "$box/assets/Sounds/Music/MusicMenu.wav"
  printf 'load 1\nframes 10\nload 2\nframes 60\nscene\n' >"$box/run.s30"
  S30_ASSETS=$box/assets run run --headless --data "$box/d"
  expect_status 0
  expect_out run 2
  expect_err run "Music/MusicMenu.wav"
  ;;
bad-soldier-clips)
  # The soldiers' clip file damaged (a pose angle as text): like a damaged image, the start stops
  # with the file, the JSON pointer and the problem.
  assets=$(dirname "$exe")/assets
  mkdir -p "$box/assets/Animations"
  for entry in "$assets"/*; do
    [ "$(basename "$entry")" = Animations ] || ln -s "$entry" "$box/assets/"
  done
  sed '0,/"leg_l": [^,]*/s//"leg_l": "x"/' "$assets/Animations/Soldier.json" >"$box/assets/Animations/Soldier.json"
  printf 'load 2\nframes 120\nscene\n' >"$box/run.s30"
  S30_ASSETS=$box/assets run run --headless --data "$box/d"
  expect_status 2
  expect_err run "strike30: generated animation $box/assets/Animations/Soldier.json: /clips/idle/a/leg_l: expected a number, got string; the game's files are damaged: reinstall or rebuild the game"
  ;;
damaged-level)
  # The mission level cut short, in a copy of the game's own files beside a copy of the binary:
  # the start names the file and stops, instead of a mission with nothing in it.
  game=$box/game
  mkdir -p "$game"
  cp "$exe" "$game/strike30"
  cp -r "$(dirname "$exe")/data" "$game/data"
  ln -s "$(dirname "$exe")/assets" "$game/assets"
  truncate -s 5000 "$game/data/levels/mission_level.json"
  printf 'load 2\nframes 10\n' >"$box/run.s30"
  exe=$game/strike30
  run run --headless --data "$box/d"
  expect_status 2
  expect_err run "strike30: mission level $game/data/levels/mission_level.json: not valid JSON"
  expect_err run "the game's files are damaged: reinstall or rebuild the game"
  ;;
missing-font)
  need_xvfb
  sed 's|"adAppKey"|"fontFile": "/nonexistent/font.ttf", "adAppKey"|' "$src/data/config.json" >"$box/config.json"
  printf 'quit\n' >"$box/run.s30"
  timeout 60 xvfb-run -a "$exe" --data "$box/d" --config "$box/config.json" --exec "$box/run.s30" </dev/null \
    >"$box/run.out" 2>"$box/run.err"
  status=$?
  expect_status 2
  expect_err run "cannot open font"
  ;;
no-audio-device)
  need_xvfb
  printf 'frames 5\nscene\nquit\n' >"$box/run.s30"
  ALSOFT_DRIVERS=alsa AUDIODEV=/nonexistent timeout 60 xvfb-run -a "$exe" --data "$box/d" --exec "$box/run.s30" \
    </dev/null >"$box/run.out" 2>"$box/run.err"
  status=$?
  expect_status 0
  if ! grep -q '^ *[0-9]' /proc/asound/cards 2>/dev/null; then
    expect_err run "playing without sound"
  fi
  expect_out run 0
  ;;
no-display)
  printf 'quit\n' >"$box/run.s30"
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 timeout 60 "$exe" --data "$box/d" --exec "$box/run.s30" \
    </dev/null >"$box/run.out" 2>"$box/run.err"
  status=$?
  expect_status 2
  expect_err run "run with --headless"
  ;;
*)
  echo "unknown case $case_name"
  exit 2
  ;;
esac
exit $fail
