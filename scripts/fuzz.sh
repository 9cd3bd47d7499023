#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each on its seed corpus
# (fuzz/corpus/<target>/). Usage: scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
# The default is 300 s each; the test run passes a short time. New inputs go to a scratch folder so
# the committed corpus only changes by hand; a crash, sanitizer report or hang (no input may take
# more than 10 s) fails the script and leaves the input in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(ConsoleFuzz LevelFuzz ConfigFuzz RichTextFuzz RecordFuzz)
fi

cc=${FUZZ_CC:-clang-14}
cxx=${FUZZ_CXX:-clang++-14}
if ! command -v "$cxx" >/dev/null; then
  echo "fuzz: $cxx not found; skipping the fuzz targets"
  exit 0
fi

CC=$cc CXX=$cxx cmake -S fuzz -B build-fuzz >/dev/null
cmake --build build-fuzz -j "$(nproc)" >/dev/null

mkdir -p build-fuzz/artifacts
failed=0
for t in "${targets[@]}"; do
  scratch=$(mktemp -d)
  log=build-fuzz/$t.log
  if ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
     build-fuzz/"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
       -artifact_prefix=build-fuzz/artifacts/"$t"- -print_final_stats=1 \
       "$scratch" fuzz/corpus/"$t" >"$log" 2>&1; then
    echo "fuzz: $t ok ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs in ${seconds}s)"
  else
    echo "fuzz: $t FAILED; see $log"
    tail -n 40 "$log"
    failed=1
  fi
  rm -rf "$scratch"
done
exit $failed
