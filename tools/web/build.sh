#!/usr/bin/env bash
# make web: the page in build-web/ (index.html, index.js, index.wasm, index.data), built with
# Debian's Emscripten against the libraries tools/web/deps.sh keeps in its cache.
set -euo pipefail
cd "$(dirname "$0")/../.."

BUILD_WEB="${BUILD_WEB:-build-web}"
JOBS="${JOBS:-4}"
WERROR="${WERROR:-OFF}"
# Debian's Emscripten runs its JavaScript tools on the system's node modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

prefix="$(JOBS="$JOBS" bash tools/web/deps.sh | tail -1)"
# Libraries from another cache entry: CMake's cached finds point at the old ones, so start over.
if [ -f "$BUILD_WEB/CMakeCache.txt" ] && ! grep -q "^OINK_WEB_DEPS:PATH=$prefix\$" "$BUILD_WEB/CMakeCache.txt"; then
  rm -rf "$BUILD_WEB"
fi
if [ ! -f "$BUILD_WEB/CMakeCache.txt" ] ||
   [ "$(sed -n 's/^OINK_WERROR:BOOL=//p' "$BUILD_WEB/CMakeCache.txt")" != "$WERROR" ]; then
  emcmake cmake -S . -B "$BUILD_WEB" -DCMAKE_BUILD_TYPE=Release -DOINK_WERROR="$WERROR" \
    -DOINK_WEB_DEPS:PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
fi
cmake --build "$BUILD_WEB" -j "$JOBS"
echo "web: $BUILD_WEB/index.html"
