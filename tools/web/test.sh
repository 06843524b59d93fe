#!/usr/bin/env bash
# make web-test: the browser test's node packages (pinned in package-lock.json, installed again
# only when the lock changes), then the test itself against build-web/.
set -euo pipefail
cd "$(dirname "$0")"
BUILD_WEB="$(cd ../.. && realpath -m "${BUILD_WEB:-build-web}")"
lock_sum="$(sha256sum package-lock.json | cut -d' ' -f1)"
if [ "$(cat node_modules/.oink-lock 2>/dev/null || true)" != "$lock_sum" ]; then
  npm ci --no-audit --no-fund --loglevel=error
  echo "$lock_sum" >node_modules/.oink-lock
fi
exec node test.mjs "$BUILD_WEB"
