#!/usr/bin/env bash
# Builds the libraries of the browser build from Debian's source packages, at the desktop's
# versions, once into a cache outside the clone. Prints the prefix (include/, lib/) on stdout.
# The cache is keyed by the recipe's version and the compiler: raise the version when the recipe
# changes, so every copy builds afresh.
set -euo pipefail
# Debian's emcc finds its JavaScript optimiser's modules (acorn) only through NODE_PATH.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
jobs=${S30_JOBS:-$(nproc)}
cache_root=${S30_WEB_CACHE:-${HOME}/.cache/strike30-web}

packages=(libsdl2 freetype libsdl2-ttf bullet sqlite3)
recipe_version=1
key=$( (echo "$recipe_version ${packages[*]}"; emcc --version | head -1) | sha256sum | cut -c1-16)
prefix=$cache_root/deps-$key
if [ -f "$prefix/complete" ]; then
  echo "$prefix"
  exit 0
fi

log() { echo "web-deps: $*" >&2; }
work=$cache_root/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix/include" "$prefix/lib"

# Sources through a deb-src list of our own, so the system's apt lists stay as they are.
apt_dir=$cache_root/apt
mkdir -p "$apt_dir/lists/partial"
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
printf 'deb-src http://deb.debian.org/debian %s main\ndeb-src http://deb.debian.org/debian sid main\n' "$codename" \
  >"$apt_dir/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$apt_dir/lists" -o APT::Sandbox::User=root)
log "fetching the source packages: ${packages[*]}"
apt-get "${apt_opts[@]}" update -qq >&2
(cd "$work" && apt-get "${apt_opts[@]}" source -qq "${packages[@]/%//$codename}" >&2)
# Only the newer release's original tarball of Recast/Detour can be had (its API is the same); its
# Debian description file may be missing, so the tarball is unpacked here.
(cd "$work" && apt-get "${apt_opts[@]}" source -qq --download-only recastnavigation/sid >&2) || true
recast_tarball=$(find "$work" -maxdepth 1 -name 'recastnavigation_*.orig.tar.*' | head -1)
[ -n "$recast_tarball" ] || { log "no source of recastnavigation could be fetched"; exit 1; }
tar -xf "$recast_tarball" -C "$work"
source_dir() { find "$work" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1; }

# Optimised by the Release type's flags only: configure checks link unoptimised, which keeps
# Emscripten's JavaScript passes out of each of them.
cmake_build() { # name source-dir cmake-args...
  local name=$1 src=$2
  shift 2
  log "building $name"
  emcmake cmake -S "$src" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1 ||
    { tail -30 "$work/$name.log" >&2; exit 1; }
  cmake --build "$work/build-$name" -j "$jobs" >>"$work/$name.log" 2>&1 || { tail -30 "$work/$name.log" >&2; exit 1; }
  cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 || { tail -30 "$work/$name.log" >&2; exit 1; }
}

cmake_build sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
cmake_build freetype "$(source_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_build sdl2_ttf "$(source_dir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
cmake_build bullet "$(source_dir bullet)" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_EXTRAS=OFF \
  -DBUILD_UNIT_TESTS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF \
  -DINSTALL_LIBS=ON -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF
cmake_build recast "$(source_dir recastnavigation)" -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
  -DRECASTNAVIGATION_EXAMPLES=OFF

# SQLite's single-file form is generated from its tree by a native build of its own tools.
log "building sqlite3"
sqlite_src=$(source_dir sqlite3)
mkdir -p "$work/build-sqlite3"
(cd "$work/build-sqlite3" && "$sqlite_src/configure" --disable-tcl >"$work/sqlite3.log" 2>&1 &&
  make sqlite3.c >>"$work/sqlite3.log" 2>&1) || { tail -30 "$work/sqlite3.log" >&2; exit 1; }
emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$work/build-sqlite3/sqlite3.c" \
  -o "$work/build-sqlite3/sqlite3.o"
emar rcs "$prefix/lib/libsqlite3.a" "$work/build-sqlite3/sqlite3.o"
cp "$work/build-sqlite3/sqlite3.h" "$work/build-sqlite3/sqlite3ext.h" "$prefix/include/"

# Header-only libraries come from the desktop's own Debian packages.
cp -r /usr/include/nlohmann /usr/include/glm /usr/include/CLI "$prefix/include/"
mkdir -p "$prefix/include/stb"
cp /usr/include/stb/*.h "$prefix/include/stb/"
# The text font, bundled because the browser has no fontconfig to find one.
mkdir -p "$prefix/share/fonts"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$prefix/share/fonts/"

rm -rf "$work"
touch "$prefix/complete"
log "libraries ready in $prefix"
echo "$prefix"
