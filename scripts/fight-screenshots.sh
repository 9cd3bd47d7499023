#!/usr/bin/env bash
# Writes the README's pictures of the fight into docs/screenshots/, from staged scenes of mission 1
# played in a window (the current display, or else Xvfb with Mesa's llvmpipe), so they can be made
# again after the look changes:
#   fight-shot.png       the rifle's muzzle flash and tracer in the frame of a shot, holes on a wall
#   fight-enemy-hit.png  a round striking a guard six metres off (the red hit puff)
#   fight-reload.png     the magazine coming out during a reload
#   fight-scope.png      the sniper rifle aimed: a guard ten metres off through its scope
#   fight-aim.png        the rifle aimed at a wall: the view through its red-dot sight
#   soldier-walk.png     a guard on patrol in mid-stride, rifle in hand
#   soldier-cover.png    a guard risen over sandbags, firing at the player
#   soldier-flinch.png   a guard twisting away from a hit on the arm
#   soldier-climb.png    a guard halfway up a watchtower's ladder
#   soldier-death.png    a guard falling where the killing shot pushed him
# Usage: scripts/fight-screenshots.sh [BUILD]   (BUILD: a built tree, default build-release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
game="$build/strike30"
[ -x "$game" ] || { echo "no $game: build the strike30 target first" >&2; exit 1; }
out=docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null XDG_CACHE_HOME="$work/cache"

# shoot NAME COMMAND...: mission 1 from the menu (the armoury's first rifle in hand), enemies
# standing still, then the staged commands; NAME.png is the last frame they leave.
shoot() {
  local name=$1
  shift
  local args=(--data "$work/$name" --width 1280 --height 720 --scene 1 "+pref set LevelId int 1")
  local command
  for command in "$@"; do
    args+=("+$command")
  done
  args+=("+screenshot $PWD/$out/$name.png" +quit)
  if [ -n "${DISPLAY:-}" ]; then
    "$game" "${args[@]}" >"$work/$name.log" 2>&1
  else
    GALLIUM_DRIVER=llvmpipe xvfb-run -a -s "-screen 0 1280x720x24" "$game" "${args[@]}" >"$work/$name.log" 2>&1
  fi || { cat "$work/$name.log" >&2; exit 1; }
  echo "$out/$name.png"
}

mission=("load 2" "wait 1" "ai off")
# A brick hut's wall 3.5 m ahead: a burst leaves holes, then the first round of the next burst is
# fired in the frame the button goes down.
shoot fight-shot "${mission[@]}" "teleport -49.25 0.02 -28" "look 0 2" "wait 0.5" \
  "key mouse_left down" "frames 10" "key mouse_left up" "wait 0.4" "key mouse_left down" "frames 1"
# The west checkpoint's guard where he is posted, six metres west, the crosshair on his chest.
shoot fight-enemy-hit "${mission[@]}" "teleport -70 0.02 3.5" "look 270 -4" "wait 0.5" \
  "key mouse_left down" "frames 3"
# A burst at the same wall, then a reload: the magazine on its way out.
shoot fight-reload "${mission[@]}" "teleport -49.25 0.02 -28" "look 20 0" "wait 0.5" \
  "key mouse_left down" "frames 8" "key mouse_left up" "key r down" "frames 1" "key r up" "wait 0.6"
# The armoury's sniper rifle owned and equipped before the menu starts (the first weapon owned too,
# or the menu's gift of it to a fresh record equips it instead), a guard through its scope.
shoot fight-scope "pref set Weapon1 string Unlocked" "pref set Weapon2 string Unlocked" "pref set WeaponId int 2" \
  "${mission[@]}" "teleport -58 0.02 -2" "look 286 0" "wait 0.5" "key mouse_right down" "wait 1"
# The rifle on its sights at the brick hut's wall.
shoot fight-aim "${mission[@]}" "teleport -49.25 0.02 -28" "look 20 0" "wait 0.5" "key mouse_right down" "wait 1"
# The guards staged through the console (docs/console.md, `enemy`), time stepped exactly so the
# moment each picture is taken falls on the same frame of the move every time.
soldier=("load 2" "wait 1" "fixedstep on" "god on")
# The first guard walking his route north past a block of houses, seen from the side.
shoot soldier-walk "${soldier[@]}" "enemy 1 hold on" "teleport -53.5 0.02 15" "look -95 -2" "wait 1" "frames 24"
# The second guard on the cover point north of the checkpoint's sandbags, put into cover: he kneels,
# then rises and fires over them at the player six metres off, round the frame of his first shot (a
# muzzle flash shows a frame or two and the machine's load shifts it: look, and run again if missed).
shoot soldier-cover "${soldier[@]}" "enemy 0 hold on" "enemy 1 place -71 0.02 2.95 0" "teleport -69.5 0.02 9" \
  "look -166 -8" "wait 0.5" "enemy 1 state take_cover" "wait 0.8" "frames 22"
# The second guard where he is posted, from the north-east: the frame after a hit on his arm.
shoot soldier-flinch "${soldier[@]}" "ai off" "teleport -72.5 0.1 8" "look -142 -8" "wait 1" "hit 1 arm 10 5" "frames 2"
# The second guard sent up the checkpoint's watchtower from the ladder's foot, seen from the south.
shoot soldier-climb "${soldier[@]}" "enemy 0 hold on" "enemy 1 place -75 0 -5 0" "teleport -73.5 0.02 -13" \
  "look -9 10" "wait 0.5" "enemy 1 state investigate -75 5.2 -2" "wait 4"
# The second guard shot dead through the chest, half way down.
shoot soldier-death "${soldier[@]}" "ai off" "teleport -72.5 0.1 8" "look -142 -8" "wait 1" "hit 1 torso 500 5" \
  "wait 0.45"
