#!/usr/bin/env bash
# Checks the Debian package as a user would: `apt install ./file.deb` (as root), the files owned
# by root, the installed game checked by check-install.sh, then `apt purge` leaving none of its
# files behind.
#   dist/check-package.sh build-package/packages/oinkahoy_VERSION_ARCH.deb
set -euo pipefail
deb="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
if [ "$(id -u)" -ne 0 ]; then
  echo "check-package: needs root to install $deb" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive

echo "check-package: $deb"
dpkg-deb --info "$deb" | sed -n 's/^ \(Package\|Version\|Depends\|Section\):/  \1:/p'
owners="$(dpkg-deb --contents "$deb" | awk '$2 != "root/root"')"
[ -z "$owners" ] || { echo "check-package: files not owned by root:" >&2; echo "$owners" >&2; exit 1; }
echo "check-package: every file owned by root/root"
apt-get install -y -qq "$deb" >/dev/null
files="$(dpkg -L oinkahoy)"
"$here/check-install.sh" /usr
apt-get purge -y -qq oinkahoy >/dev/null
left=""
while read -r f; do
  # Folders such as /usr/share are not the package's own; its own files and folder must go.
  if [ -f "$f" ] || [ -L "$f" ] || { [ -d "$f" ] && [[ "$f" == */oinkahoy* ]]; }; then left+="$f"$'\n'; fi
done <<<"$files"
[ -z "$left" ] || { echo "check-package: left behind after purge:" >&2; echo "$left" >&2; exit 1; }
echo "check-package: installed, played and removed cleanly ($(echo "$files" | wc -l) paths)"
