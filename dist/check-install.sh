#!/usr/bin/env bash
# Checks an installed game as a user would meet it: the desktop entry and the metainfo pass their
# validators, the manual page reads without a roff warning, the icons are all there, and the game
# plays one headless run started from a folder outside the repository, with the repository's
# data/ moved out of reach and no environment variable pointing at content.
#   dist/check-install.sh PREFIX        (the game in PREFIX/bin, its files in PREFIX/share)
set -euo pipefail
prefix="$(realpath "$1")"
id="${OINK_APP_ID:-org.oinkahoy.OinkAhoy}"
repo="$(cd "$(dirname "$0")/.." && pwd)"
share="$prefix/share"

echo "check-install: $prefix"
desktop-file-validate "$share/applications/$id.desktop"
echo "desktop-file-validate: ok"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
page="$share/man/man6/oinkahoy.6.gz"
[ -f "$page" ] || { echo "check-install: no manual page $page" >&2; exit 1; }
roff="$(zcat "$page" | groff -man -ww -z 2>&1)"
if [ -n "$roff" ]; then
  echo "check-install: the manual page has roff warnings:" >&2
  echo "$roff" >&2
  exit 1
fi
echo "manual page: no roff warnings"
for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256 512x512 scalable; do
  ls "$share/icons/hicolor/$size/apps/$id".* >/dev/null
done
echo "icons: every size"

away="$repo/data.away-$$"
mv "$repo/data" "$away"
trap 'mv "$away" "$repo/data"' EXIT
elsewhere="$(mktemp -d)"
saves="$(mktemp -d)"
out="$(cd "$elsewhere" && env -u OINKAHOY_CONTENT -u OINKAHOY_DATA_DIR \
  "$prefix/bin/oinkahoy" --headless --autoplay --runs 1 --seed 1 --data-dir "$saves" 2>&1)"
echo "$out" | sed 's/^/  /'
echo "$out" | grep -q '^run 1: score [0-9]' || { echo "check-install: the installed game did not play a run" >&2; exit 1; }
[ -f "$saves/save.json" ] || { echo "check-install: the run left no save" >&2; exit 1; }
rm -rf "$elsewhere" "$saves"
echo "check-install: the installed game played a run from $elsewhere without the repository's data/"
