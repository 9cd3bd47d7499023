#!/usr/bin/env bash
# The ad application key may reach the ad SDK's log and nothing else: a random key in a --config
# file must appear in `ads log` and in no other output, log file, record file or cache the game
# leaves behind. Every folder the game could write to is pointed into one sandbox that is searched.
# Usage: ad-key-secrecy.sh STRIKE30 SOURCE_DIR
set -u
exe=$1
src=$2
box=$(mktemp -d)
trap 'rm -rf "$box"' EXIT
mkdir -p "$box/home" "$box/tmp" "$box/cfg"
key=k$(od -An -tx1 -N12 /dev/urandom | tr -d ' \n')
sed "s/\"adAppKey\": *\"[^\"]*\"/\"adAppKey\": \"$key\"/" "$src/data/config.json" >"$box/cfg/config.json"
grep -q "$key" "$box/cfg/config.json" || { echo "could not place the key in the configuration"; exit 1; }

# Each scene once, with ads that fill at once so the SDK is called for every format. Markers fence
# the one command whose output may hold the key.
script='frames 30
echo ==ads-log-begin
ads log
echo ==ads-log-end
load 1
frames 30
pref set Gold int 5
pref get Gold
urls
load 2
frames 60
dump
load 3
frames 30
static InGameAds.adId
quit'
printf '%s\n' "$script" | HOME=$box/home XDG_DATA_HOME=$box/home/data XDG_CACHE_HOME=$box/home/cache \
  XDG_CONFIG_HOME=$box/home/config TMPDIR=$box/tmp ALSOFT_DRIVERS=null \
  "$exe" --headless --data "$box/data" --config "$box/cfg/config.json" --ads fill=1,latency=0 \
  >"$box/stdout" 2>"$box/stderr"
status=$?

fail=0
if [ "$status" -ne 0 ]; then
  echo "the run failed with status $status"
  cat "$box/stderr"
  fail=1
fi
sed -n '/^==ads-log-begin$/,/^==ads-log-end$/p' "$box/stdout" >"$box/ads-log"
if ! grep -q "$key" "$box/ads-log"; then
  echo "the key is missing from the SDK log, so this test cannot see it"
  fail=1
fi
sed '/^==ads-log-begin$/,/^==ads-log-end$/d' "$box/stdout" >"$box/stdout-rest"
rm "$box/stdout" "$box/ads-log" "$box/cfg/config.json"
# Everything left: standard error, the rest of standard output, the record with its log and copy,
# and whatever the run wrote under HOME, the XDG folders or TMPDIR.
if leaks=$(grep -rla -- "$key" "$box"); then
  echo "the ad application key leaked into:"
  echo "$leaks"
  fail=1
fi
exit $fail
