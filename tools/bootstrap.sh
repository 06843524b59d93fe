#!/usr/bin/env bash
# Installs the Debian packages the build, the game, the tests and the fuzz targets need (clang-14
# and libclang-rt-14-dev bring libFuzzer; librsvg2-bin draws the icons, dpkg-dev's dpkg-shlibdeps
# works out the package's dependencies, desktop-file-utils and appstream check what it installs).
# `tools/bootstrap.sh web` also installs what the web build and its browser test need: Debian's
# Emscripten, Chromium, node and npm, and the deb-src entry from which the web build's
# libraries are built (tools/web/deps.sh).
# Idempotent: when everything is present it only asks dpkg and returns.
set -euo pipefail

PACKAGES=(
  build-essential cmake make pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev
  libbox2d-dev libfftw3-dev nlohmann-json3-dev libexpat1-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  python3-matplotlib
  xvfb xauth
  clang-14 libclang-rt-14-dev
  librsvg2-bin dpkg-dev desktop-file-utils appstream groff-base git
)
WEB_PACKAGES=(emscripten dpkg-dev chromium python3 gzip)

web=0
[ "${1:-}" = "web" ] && web=1

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

missing=()
for p in "${PACKAGES[@]}"; do installed "$p" || missing+=("$p"); done
if [ "$web" -eq 1 ]; then
  for p in "${WEB_PACKAGES[@]}"; do installed "$p" || missing+=("$p"); done
  # node and npm may come from elsewhere than Debian (a newer node ships its own npm).
  command -v node >/dev/null 2>&1 || missing+=(nodejs)
  command -v npm >/dev/null 2>&1 || missing+=(npm)
fi

# Source packages: the web build compiles Debian's own sources of its libraries.
need_sources=0
if [ "$web" -eq 1 ] && [ -z "$(apt-cache showsrc --only-source libsdl2 2>/dev/null | head -1)" ]; then
  need_sources=1
fi

if [ ${#missing[@]} -eq 0 ] && [ "$need_sources" -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "bootstrap: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive

if [ "$need_sources" -eq 1 ]; then
  # A deb-src twin of each enabled Debian entry (the suites named after the release).
  out=/etc/apt/sources.list.d/oinkahoy-deb-src.sources
  if [ ! -f "$out" ]; then
    echo "bootstrap: adding Debian source entries ($out)"
    codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
    stanzas="$(
      for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk -v RS= -v ORS='\n\n' -v c="$codename" \
          '$0 ~ ("Suites:[^\n]*" c) && $0 !~ /Enabled: *no/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
      done
      if [ -f /etc/apt/sources.list ]; then
        grep -E "^deb +[^ ]+ +$codename" /etc/apt/sources.list | while read -r _ uri suite components; do
          printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n\n' "$uri" "$suite" "$components"
        done
      fi
    )"
    if [ -z "$stanzas" ]; then
      stanzas="Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
    fi
    printf '%s\n' "$stanzas" | "${SUDO[@]}" tee "$out" >/dev/null
  fi
fi

[ ${#missing[@]} -gt 0 ] && echo "bootstrap: installing ${missing[*]}"
"${SUDO[@]}" apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
