#!/bin/sh
# Installs the Debian packages Morvanta needs, and any named as arguments
# (only those missing; silent when all are there), and builds it in build/
# (Release), with warnings as errors under CI (CI set). Run as root on Debian 12.
set -e
cd "$(dirname "$0")/.."

# From desktop-file-utils on: the checks of the installed tree and cpack's Debian package (which
# needs file), then the format check (which reads the file list from git), then the window under a window
# manager (tests/desktop).
packages="g++ make cmake qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev libgif-dev libgtest-dev
libgmock-dev libbenchmark-dev fonts-arkpandora libxcb1-dev librsvg2-bin poppler-utils python3-pil admesh assimp-utils
desktop-file-utils appstream groff man-db imagemagick libglib2.0-bin shared-mime-info dpkg-dev file
clang-format git xvfb openbox xdotool x11-utils $*"
missing=""
for package in $packages; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing="$missing $package"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release ${CI:+-DMORVANTA_WERROR=ON} >/dev/null
cmake --build build -j"$(nproc)"
