#!/usr/bin/env bash
# A mission played headless under valgrind memcheck: scene 2, mission 1, a few thousand frames,
# with the autoplay bot when the game has it (`bot on`), else with god mode so the player lives
# through the whole run. Fails on any memcheck error or a definite leak. Not part of CI: it takes
# minutes. Usage: scripts/valgrind-mission.sh [FRAMES]   (builds into build-rel)
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-3000}

if ! command -v valgrind >/dev/null; then
  echo "valgrind-mission: installing valgrind"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends valgrind
fi

cmake -S . -B build-rel -DS30_WERROR=ON >/dev/null
cmake --build build-rel -j "$(nproc)" --target strike30 >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The bot is used only when the console knows it; an unknown command would just fail the run.
if printf 'bot on\nquit\n' | ALSOFT_DRIVERS=null build-rel/strike30 --headless --data "$work/probe" \
     --scene 2 >/dev/null 2>&1; then
  player='bot on'
else
  player='god on'
fi
echo "valgrind-mission: $frames frames of mission 1 with '$player'"
# Frames go in chunks so the run also crosses the mission's timers and enemy waves in steps.
{
  echo "pref set LevelId int 1"
  echo "$player"
  for ((done = 0; done < frames; done += 500)); do
    echo "frames $((frames - done < 500 ? frames - done : 500))"
    echo "player"
  done
  echo "quit"
} >"$work/mission.s30"

ALSOFT_DRIVERS=null valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
  --errors-for-leak-kinds=definite --show-leak-kinds=definite --track-origins=yes \
  --log-file="$work/valgrind.log" \
  build-rel/strike30 --headless --data "$work/data" --scene 2 --exec "$work/mission.s30" </dev/null \
  >"$work/stdout" 2>"$work/stderr"
status=$?
grep -E "ERROR SUMMARY|definitely lost" "$work/valgrind.log" || true
if [ $status -ne 0 ]; then
  echo "valgrind-mission: FAILED (status $status)"
  cp "$work/valgrind.log" build-rel/valgrind-mission.log
  echo "full log: build-rel/valgrind-mission.log"
  exit 1
fi
echo "valgrind-mission: no errors, no definite leaks"
