#!/usr/bin/env bash
# Fails when an #include points up the layers: platform <- game folders <- scene <- app.
set -euo pipefail
src=${1:-src}
game='model|flow|play|enemy|entities|environment|coins|save|collection|piggybank|ads|ui'
status=0
check() {  # folder, pattern of folders it must not include
  local folder=$1 banned=$2
  [ -d "$src/$folder" ] || return 0
  local hits
  hits=$(grep -rnE "#include +\"($banned)/" "$src/$folder" || true)
  if [ -n "$hits" ]; then
    echo "$folder/ includes a layer above it:"; echo "$hits"; status=1
  fi
}
check platform "$game|scene|app"
for g in ${game//|/ }; do check "$g" "scene|app"; done
check scene "app"
# Third-party headers that game code must not see.
hits=$(grep -rnE '#include +<(box2d|SDL)' "$src" --include=*.h --include=*.cpp | grep -v "^$src/platform/" || true)
if [ -n "$hits" ]; then echo "Box2D or SDL outside platform/:"; echo "$hits"; status=1; fi
hits=$(grep -rnE '#include +<(box2d|SDL)' "$src/platform" --include=*.h || true)
if [ -n "$hits" ]; then echo "Box2D or SDL in a platform header:"; echo "$hits"; status=1; fi
exit $status
