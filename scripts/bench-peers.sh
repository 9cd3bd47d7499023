#!/usr/bin/env bash
# Runs Strike30's render benchmark beside two other open shooters' own benchmarks on this machine
# and prints each figure and the ratios:
#   - `strike30 --bench render` (fps_mean, the frames over their seconds);
#   - Cube 2 (Debian's cube2 + cube2-data): its first map at the spawn camera, standing still, the
#     engine's own frame rate read after a settling time;
#   - OpenArena (Debian's openarena): `timedemo` of the demo its data packages ship.
# Interleaved (each repetition runs all three in turn), pinned with taskset to a CPU set, three
# repetitions, at 1280x720 and 854x480, under Xvfb with Mesa's llvmpipe; medians are compared.
# Missing peers are installed with apt-get (as root, or through sudo). Not part of CI.
#
#   scripts/bench-peers.sh [--cpus LIST] [--reps N]   (LIST as taskset -c takes it; default all)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${S30_BENCH_BUILD:-build-release}
cpus="0-$(($(nproc --all) - 1))"
reps=3
while [ $# -gt 0 ]; do
  case $1 in
  --cpus) cpus=$2; shift 2 ;;
  --reps) reps=$2; shift 2 ;;
  *) echo "usage: $0 [--cpus LIST] [--reps N]" >&2; exit 2 ;;
  esac
done
# llvmpipe's rasteriser threads: one per pinned CPU.
LP_NUM_THREADS=$(taskset -c "$cpus" nproc)
export LP_NUM_THREADS GALLIUM_DRIVER=llvmpipe LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy

missing=()
for p in cube2 cube2-data openarena xvfb xauth; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "bench-peers: installing ${missing[*]}" >&2
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
if ! cmake --build "$build" --target strike30 >/dev/null 2>&1; then
  { cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release && cmake --build "$build" --target strike30; } >/dev/null
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export XDG_CACHE_HOME="$out/cache"
# inx W H CMD...: CMD in its own virtual display of W x H, pinned; its output on stdout.
inx() {
  local w=$1 h=$2
  shift 2
  xvfb-run -a -s "-screen 0 ${w}x${h}x24" taskset -c "$cpus" "$@" 2>&1 || true
}

strike30_fps() {
  inx "$1" "$2" "$build/strike30" --data "$(mktemp -d -p "$out")" --width "$1" --height "$2" --bench render |
    sed -n 's/^bench render .* fps_mean=\([0-9.]*\) .*/\1/p'
}

# Cube 2: windowed at the size, the demo content's "cave" map at its spawn view, 20 s to settle,
# then the engine's own frame rate (getfps) echoed to the log and the game quit.
# Each peer runs under `timeout -k`: a peer hung in its demo ignores the TERM, and the KILL ten
# seconds later lets the run go on.
cube2_fps() {
  local home
  home=$(mktemp -d -p "$out")
  inx "$1" "$2" timeout -k 10 120 /usr/lib/cube2/cube2_client "-q$home" -k/usr/share/games/cube2 -t -w"$1" -h"$2" -lcave \
    '-xsleep 20000 [echo "peer fps" (getfps)]; sleep 20100 [quit]' |
    sed -n 's/.*peer fps \([0-9.]*\).*/\1/p' | tail -n 1
}

# OpenArena: the timedemo of the shipped 0.8.8 demo; it prints "N frames S seconds F fps ...".
openarena_fps() {
  local home
  home=$(mktemp -d -p "$out")
  inx "$1" "$2" timeout -k 10 300 /usr/games/openarena +set fs_homepath "$home" +set r_fullscreen 0 \
    +set r_mode -1 +set r_customwidth "$1" +set r_customheight "$2" +set s_initsound 0 \
    +set com_hunkmegs 256 +set com_maxfps 0 +set r_swapinterval 0 +set timedemo 1 +set nextdemo quit +demo demo088-test1 |
    sed -n 's/.* frames.* seconds *\([0-9.]*\) fps.*/\1/p' | tail -n 1
}

median() { sort -g | awk '{v[NR] = $1} END {if (NR) print v[int((NR + 1) / 2)]; else print ""}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (a != "" && b != "" && b > 0) printf "%.2f", a / b; else print "n/a"}'; }

echo "cpus $cpus (LP_NUM_THREADS=$LP_NUM_THREADS), $reps repetitions, interleaved"
for size in 1280x720 854x480; do
  w=${size%x*} h=${size#*x}
  for ((i = 1; i <= reps; ++i)); do
    for game in strike30 cube2 openarena; do
      fps=$("${game}_fps" "$w" "$h")
      echo "$size $game run $i: ${fps:-failed} fps"
      [ -z "$fps" ] || echo "$fps" >>"$out/$size.$game"
    done
  done
done
for size in 1280x720 854x480; do
  s=$(median <"$out/$size.strike30" 2>/dev/null || true)
  c=$(median <"$out/$size.cube2" 2>/dev/null || true)
  o=$(median <"$out/$size.openarena" 2>/dev/null || true)
  echo "$size median fps: strike30 ${s:-n/a}, cube2 ${c:-n/a}, openarena ${o:-n/a};" \
    "strike30/cube2 $(ratio "$s" "$c"), strike30/openarena $(ratio "$s" "$o")"
done
