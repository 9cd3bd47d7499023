#!/usr/bin/env bash
# Installs the build into a temporary prefix as a package would (DESTDIR staging), moves the
# installed tree somewhere else, and runs the installed game headless from there: it must find its
# configuration, levels, navigation mesh and assets relative to itself, with the build and source
# trees out of reach. The installed desktop entry and metainfo must pass their validators.
# Usage: install.sh BUILD_DIR SOURCE_DIR
set -u
build=$1
src=$2
box=$(mktemp -d)
trap 'rm -rf "$box"' EXIT
fail=0
say() { echo "install: $*"; fail=1; }

DESTDIR=$box/stage cmake --install "$build" --prefix /opt/strike30 >"$box/install.log" 2>&1 ||
  { say "cmake --install failed"; cat "$box/install.log"; exit 1; }
staged=$box/stage/opt/strike30
for file in bin/strike30 share/strike30/data/config.json share/strike30/data/levels/mission_level.json \
  share/strike30/data/levels/mission_level.nav share/strike30/assets/Graphics/GamePlay/Tick.png \
  share/applications/com.strike30.strike30.desktop share/metainfo/com.strike30.strike30.metainfo.xml \
  share/man/man6/strike30.6 share/icons/hicolor/48x48/apps/com.strike30.strike30.png \
  share/icons/hicolor/256x256/apps/com.strike30.strike30.png; do
  [ -f "$staged/$file" ] || say "missing $file"
done

# Relocated: nothing of the staging path, the build tree or the source tree is left to find.
mv "$staged" "$box/moved"
root=$box/moved
desktop-file-validate "$root/share/applications/com.strike30.strike30.desktop" || say "desktop entry invalid"
appstreamcli validate --no-net --pedantic "$root/share/metainfo/com.strike30.strike30.metainfo.xml" \
  >"$box/appstream.log" 2>&1 || { say "metainfo invalid"; cat "$box/appstream.log"; }
grep -aqF "$src/data" "$root/bin/strike30" && say "the binary names the source tree's data folder"
# The man page names every option --help lists.
sed 's/\\-/-/g' "$root/share/man/man6/strike30.6" >"$box/man.txt"
for option in $("$root/bin/strike30" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -qF -- "$option" "$box/man.txt" || say "the man page lacks $option"
done

cd "$box" || exit 1
env -u S30_ASSETS XDG_CONFIG_HOME="$box/config" XDG_STATE_HOME="$box/state" ALSOFT_DRIVERS=null \
  "$root/bin/strike30" --headless --data "$box/record" --scene 2 "+frames 30" "+scene" \
  +quit </dev/null >"$box/out" 2>"$box/err"
status=$?
[ "$status" = 0 ] || say "installed game exited with $status"
grep -qx "2" "$box/out" || say "installed game did not reach the mission scene"
if [ -s "$box/err" ]; then
  say "installed game reported problems:"
  cat "$box/err"
fi
grep -qF "game files in $root/share/strike30" "$box/state/strike30/strike30.log" ||
  say "the log does not name the installed game files"
exit $fail
