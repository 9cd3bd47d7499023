#!/usr/bin/env bash
# The browser build's copy of the generated assets: images as they are, sounds compressed to Ogg
# Vorbis (the game reads either), so the page's download stays small.
#   scripts/web-assets.sh GENERATED_ASSETS OUT
set -euo pipefail
source=$1
out=$2
rm -rf "$out.tmp"
mkdir -p "$out.tmp"
(cd "$source" && find . -type f ! -name '*.wav' -print0) | (cd "$source" && xargs -0 cp --parents -t "$out.tmp")
# Music plays long and quiet under the game: a lower quality is not heard there.
(cd "$source" && find . -type f -name '*.wav' -print0) | while IFS= read -r -d '' wav; do
  quality=4
  case "$wav" in ./Sounds/Music/*) quality=2 ;; esac
  mkdir -p "$out.tmp/$(dirname "$wav")"
  oggenc -Q -q "$quality" "$source/$wav" -o "$out.tmp/${wav%.wav}.ogg"
done
rm -rf "$out"
mv "$out.tmp" "$out"
