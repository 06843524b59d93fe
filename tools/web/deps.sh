#!/usr/bin/env bash
# Builds the libraries of the web build (SDL2, freetype, SDL2_ttf, SDL2_image, Box2D, expat) to
# WebAssembly from Debian's source packages, into a cache outside the repository keyed by their
# versions, the compiler's version and this recipe, so a second build finds them ready.
# Emscripten's own ports download at build time, which this machine cannot do.
#
# Prints the install prefix (the folder to give CMake as CMAKE_PREFIX_PATH) on its last line.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
JOBS="${JOBS:-4}"
CACHE_ROOT="${OINK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/oinkahoy-web}"

# Source package name, then the CMake options that keep it to what the game uses.
PACKAGES=(libsdl2 freetype libsdl2-ttf libsdl2-image box2d expat)
declare -A OPTIONS=(
  [libsdl2]="-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF"
  [freetype]="-DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON"
  [libsdl2-ttf]="-DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF"
  # SVG through its built-in nanosvg, PNG load through stb_image and save through miniz: no zlib
  # or libpng to build.
  [libsdl2-image]="-DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF"
  [box2d]="-DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF"
  [expat]="-DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF \
    -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_FUZZERS=OFF -DEXPAT_BUILD_PKGCONFIG=OFF"
)
# Where a package keeps its CMakeLists.txt, if not at the top of its source.
declare -A SUBDIR=([expat]=expat)

# Mends a source before it is configured. Debian's expat patches test "XML_DTD == 1", which
# its autotools build defines but the CMake one leaves empty.
prepare_source() {
  case "$1" in
    expat) sed -i 's/^#cmakedefine XML_DTD$/#cmakedefine XML_DTD 1/' "$2/expat/expat_config.h.cmake" ;;
  esac
}

die() { echo "web deps: $*" >&2; exit 1; }
command -v emcmake >/dev/null || die "emcmake not found (run tools/bootstrap.sh)"
command -v dpkg-source >/dev/null || die "dpkg-source not found (run tools/bootstrap.sh)"

# The versions of a source package the deb-src lists offer, highest first.
source_versions() {
  apt-cache showsrc --only-source "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -Vru
}

key_text="emscripten $(emcc --version | head -1)"$'\n'"recipe $(sha256sum "$0" | cut -c1-16)"
for p in "${PACKAGES[@]}"; do
  v="$(source_versions "$p" | head -1)"
  [ -n "$v" ] || die "no source package $p: is there a deb-src entry? (run tools/bootstrap.sh, then apt-get update)"
  key_text+=$'\n'"$p $v"
done
key="$(printf '%s' "$key_text" | sha256sum | cut -c1-12)"
dir="$CACHE_ROOT/$key"
prefix="$dir/prefix"

if [ -f "$dir/done" ]; then
  echo "$prefix"
  exit 0
fi

echo "web deps: building into $dir" >&2
printf '%s\n' "$key_text" >&2
mkdir -p "$dir/download" "$dir/src" "$dir/build" "$dir/built" "$prefix"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
for p in "${PACKAGES[@]}"; do
  # A package built by an earlier, interrupted run is not built again.
  if [ -f "$dir/built/$p" ]; then
    continue
  fi
  rm -rf "$dir/download/$p" "$dir/src/$p" "$dir/build/$p"
  mkdir -p "$dir/download/$p"
  # apt checks the files against the signed source index; dpkg-source unpacks and applies
  # Debian's patches. A mirror may lack the newest version's files: then the next one serves.
  fetched=""
  log=""
  for v in $(source_versions "$p"); do
    echo "web deps: $p $v" >&2
    if log="$(cd "$dir/download/$p" && apt-get source -qq --download-only "$p=$v" 2>&1)"; then
      fetched="$v"
      break
    fi
    rm -rf "$dir/download/$p" && mkdir -p "$dir/download/$p"
  done
  if [ -z "$fetched" ]; then
    printf '%s\n' "$log" >&2
    die "cannot fetch the source package $p"
  fi
  dsc="$(ls "$dir/download/$p/${p}_"*.dsc 2>/dev/null | head -1)"
  [ -f "$dsc" ] || die "the source package $p $fetched came without its .dsc"
  dpkg-source --no-check -x "$dsc" "$dir/src/$p" >/dev/null
  prepare_source "$p" "$dir/src/$p"
  # shellcheck disable=SC2086
  emcmake cmake -S "$dir/src/$p/${SUBDIR[$p]:-}" -B "$dir/build/$p" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    ${OPTIONS[$p]} >"$dir/build/$p.log" 2>&1 || { tail -30 "$dir/build/$p.log" >&2; die "$p: configure failed"; }
  cmake --build "$dir/build/$p" -j "$JOBS" >>"$dir/build/$p.log" 2>&1 || { tail -30 "$dir/build/$p.log" >&2; die "$p: build failed"; }
  cmake --install "$dir/build/$p" >>"$dir/build/$p.log" 2>&1 || { tail -30 "$dir/build/$p.log" >&2; die "$p: install failed"; }
  echo "$p $fetched" >"$dir/built/$p"
done

# SDL2_image's package asks for libpng even when stb_image loads PNGs and nothing links libpng.
sed -i 's/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED AND NOT TARGET PNG::PNG)/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED AND NOT TARGET PNG::PNG)/' \
  "$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"

# nlohmann-json is header-only: its headers and CMake package (paths relative to the prefix)
# come from the Debian package the desktop build uses.
[ -d /usr/include/nlohmann ] || die "nlohmann-json3-dev is not installed"
cp -r /usr/include/nlohmann "$prefix/include/"
mkdir -p "$prefix/share/cmake"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

# Sources and objects are only needed to build; the prefix is what the game links.
rm -rf "$dir/download" "$dir/src" "$dir/build"
cat "$dir"/built/* >"$dir/done"
echo "$prefix"
