#!/usr/bin/env bash
# The web build's tools and libraries, only what is missing: Debian's emscripten and chromium, and SDL2 with
# its image, font and sound libraries (and FreeType under the fonts) compiled to WebAssembly from Debian's
# source packages into build-web-deps/. Emscripten's own library ports download their sources at build time,
# which this machine cannot do; Debian's sources come through the same package mirror as everything else.
# Prints the prefix the libraries were installed into as its last line.
set -euo pipefail
cd "$(dirname "$0")/.."

deps_dir=$PWD/build-web-deps
prefix=$deps_dir/prefix
jobs=${WEB_DEPS_JOBS:-4}

if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  run=(false)
fi

as_root() {
  if [ "${run[0]:-}" = false ]; then
    echo "scripts/web: needs root (or sudo) to run: $*" >&2
    exit 1
  fi
  "${run[@]}" "$@"
}

packages=(emscripten chromium dpkg-dev fonts-dejavu-core nlohmann-json3-dev libfmt-dev libstb-dev nodejs npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Node.js and npm may come from outside Debian's packages.
command -v node >/dev/null 2>&1 && missing=("${missing[@]/nodejs/}")
command -v npm >/dev/null 2>&1 && missing=("${missing[@]/npm/}")
read -r -a missing <<<"${missing[*]:-}"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  as_root apt-get update -qq
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

# apt-get source needs a deb-src entry for the mirror the binary packages come from.
src_list=/etc/apt/sources.list.d/klondike-web-src.sources
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  debian=/etc/apt/sources.list.d/debian.sources
  if [ ! -f "$debian" ]; then
    echo "scripts/web: no $debian to take the mirror from; add a deb-src entry for Debian's sources" >&2
    exit 1
  fi
  sed 's/^Types: deb$/Types: deb-src/' "$debian" | as_root tee "$src_list" >/dev/null
  as_root apt-get update -qq
fi

# One source package a library, its folder under sources/, and its CMake options for a static build.
sources=(freetype libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer)
mkdir -p "$deps_dir/sources" "$prefix"
for s in "${sources[@]}"; do
  if ! compgen -G "$deps_dir/sources/$s-*/CMakeLists.txt" >/dev/null; then
    (cd "$deps_dir/sources" && apt-get source -qq --download-only "$s" >&2 && \
      dpkg-source --no-check -x "$(ls -t "$s"_*.dsc | head -n 1)" >&2)
  fi
done

# Every library is static and built for threads (the game's background work runs on web workers; see
# web/README.md), since one module cannot mix objects built with and without shared memory.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
build_one() { # source folder, then its CMake options
  local name=$1; shift
  local source; source=$(compgen -G "$deps_dir/sources/$name-*/CMakeLists.txt" | head -n 1)
  source=$(dirname "$source")
  local stamp=$deps_dir/build/$name.installed
  [ -f "$stamp" ] && return 0
  echo "Building $name for WebAssembly" >&2
  emcmake cmake -S "$source" -B "$deps_dir/build/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_C_FLAGS="-pthread" -DCMAKE_CXX_FLAGS="-pthread" -DBUILD_SHARED_LIBS=OFF "$@" >"$deps_dir/build/$name.log" 2>&1 \
    && cmake --build "$deps_dir/build/$name" -j "$jobs" >>"$deps_dir/build/$name.log" 2>&1 \
    && cmake --install "$deps_dir/build/$name" >>"$deps_dir/build/$name.log" 2>&1 \
    || { echo "scripts/web: building $name failed; see $deps_dir/build/$name.log" >&2; tail -n 20 "$deps_dir/build/$name.log" >&2; exit 1; }
  touch "$stamp"
}
mkdir -p "$deps_dir/build"
build_one freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON
build_one libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_PTHREADS=ON -DSDL_TEST=OFF
build_one libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_SVG=OFF
build_one libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
build_one libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON

# Header-only libraries from Debian's packages, each in a folder of its own; copied only when newer, so an
# unchanged header keeps its time and the web build is not rebuilt for nothing.
mkdir -p "$prefix/include/json" "$prefix/include/fmt" "$prefix/include/stb"
cp -r --update --preserve=timestamps /usr/include/nlohmann "$prefix/include/json/"
cp -r --update --preserve=timestamps /usr/include/fmt "$prefix/include/fmt/"
cp --update --preserve=timestamps /usr/include/stb/stb_rect_pack.h "$prefix/include/stb/"

echo "$prefix"
