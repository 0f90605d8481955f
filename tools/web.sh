#!/bin/sh
# Builds the browser edition in build-web/: morvanta.html, one file that works
# opened from disk, and the core's unit tests for Node (ctest --test-dir
# build-web). Installs the Debian packages it needs first (only those
# missing), and the page test's npm packages from tests/web/package-lock.json.
# Run as root on Debian 12.
set -e
cd "$(dirname "$0")/.."

# By command rather than package: a node from elsewhere brings its own npm,
# which Debian's npm package would conflict with.
missing=""
for pair in emcc:emscripten chromium:chromium node:nodejs npm:npm; do
  command -v "${pair%%:*}" >/dev/null || missing="$missing ${pair#*:}"
done
[ -f /usr/src/googletest/CMakeLists.txt ] || missing="$missing googletest"
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

# emscripten's optimizer loads Debian's acorn, which another node first on the
# PATH would not find.
export NODE_PATH=/usr/share/nodejs
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
emcmake cmake -S . -B build-web -DMORVANTA_WEB=ON -DCMAKE_BUILD_TYPE=Release ${CI:+-DMORVANTA_WERROR=ON} >/dev/null
cmake --build build-web -j"$(nproc)"
