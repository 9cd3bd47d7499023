#!/usr/bin/env bash
# Builds a release tree and runs the game's benchmarks, then prints one table:
#   - bench/game (Google Benchmark): a mission-30 frame, a ray cast and a path query against the
#     level, and the mission HUD's draw list (medians of five repetitions);
#   - `strike30 --headless --bench mission=N` for missions 1, 15 and 30, the bot playing;
#   - `strike30 --bench render` at 1280x720 and `strike30 --bench startup`, in the current display
#     or else under Xvfb with Mesa's llvmpipe.
# Timings are only printed, never checked. S30_BENCH_BUILD names the build folder (build-release).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${S30_BENCH_BUILD:-build-release}
jobs=$(nproc)

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The build's chatter goes to a log, shown only when the build fails.
if ! { cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release &&
  cmake --build "$build" -j "$jobs" --target strike30 game_bench s30_level_nav; } >"$out/build.log" 2>&1; then
  cat "$out/build.log"
  exit 1
fi
export ALSOFT_DRIVERS=null
export XDG_CACHE_HOME="$out/cache"

"$build/game_bench" --benchmark_format=csv --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true >"$out/game.csv" 2>/dev/null

for mission in 1 15 30; do
  "$build/strike30" --headless --data "$(mktemp -d -p "$out")" --bench "mission=$mission" >>"$out/missions.txt"
done

# windowed NAME ARGS...: one windowed benchmark's line into $out/NAME.txt.
windowed() {
  local name=$1
  shift
  local cmd=("$build/strike30" --data "$(mktemp -d -p "$out")" "$@")
  if [ -n "${DISPLAY:-}" ]; then
    "${cmd[@]}" >"$out/$name.txt" 2>/dev/null || echo "bench $name failed" >"$out/$name.txt"
  elif command -v xvfb-run >/dev/null; then
    GALLIUM_DRIVER=llvmpipe xvfb-run -a -s "-screen 0 1280x720x24" "${cmd[@]}" >"$out/$name.txt" 2>/dev/null ||
      echo "bench $name failed" >"$out/$name.txt"
  else
    echo "bench $name skipped: no display and no xvfb-run" >"$out/$name.txt"
  fi
}
windowed render --width 1280 --height 720 --bench render
windowed startup --bench startup

row() { printf '| %-34s | %-64s |\n' "$1" "$2"; }
row "benchmark" "figures"
row "----------------------------------" "----------------------------------------------------------------"
# Google Benchmark's CSV: name,iterations,real_time,cpu_time,time_unit,...; the medians only.
while IFS=, read -r name _ real _ unit _; do
  name=${name//\"/}
  case $name in
  *_median) row "game_bench ${name%_median}" "$(printf '%.2f %s (median of 5)' "$real" "$unit")" ;;
  esac
done <"$out/game.csv"
while read -r line; do
  mission=$(sed -n 's/.*mission=\([0-9]*\).*/\1/p' <<<"$line")
  row "--bench mission=$mission" "${line#bench mission=$mission }"
done <"$out/missions.txt"
row "--bench render (1280x720)" "$(sed 's/^bench render //' "$out/render.txt")"
row "--bench startup" "$(sed 's/^bench startup //' "$out/startup.txt")"
