#!/usr/bin/env bash
# Builds the game's web page into build-web/page/, installing what is missing first: the desktop build's
# packages (its art tool draws the resources the page packs), then emscripten, chromium and the web build's
# libraries (web/deps.sh). Incremental like scripts/build. Prints the page's folder as its last line.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${WEB_JOBS:-6}
scripts/deps
# The resources folder is assembled by the desktop build; only its target is built.
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build --target game_resources -j "$jobs" >&2

web/deps.sh >/dev/null
# Emscripten runs its JavaScript tools with node, which finds Debian's node modules only there.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
emcmake cmake -S web -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web -j "$jobs" >&2
echo "$PWD/build-web/page"
