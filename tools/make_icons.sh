#!/bin/sh
# Draws Morvanta's icon, the Klein bottle of example 43, with morvanta-cli
# into desktop/icons/: a PNG at each size of the hicolor theme, each drawn at
# its own size (the small ones without grid lines, which would swallow the
# surface), and the 256-pixel drawing as SVG shapes. ImageMagick clears the
# PNGs' white background; the SVG loses its background rectangle. The icons
# are committed; run this again after a change to the drawing:
#   sh tools/make_icons.sh [path/to/morvanta-cli]
set -e
cd "$(dirname "$0")/.."
cli=${1:-build/bin/morvanta-cli}
icons=desktop/icons
mkdir -p "$icons"
for size in 16 32 48 64 128 256; do
  grid=""
  [ "$size" -lt 128 ] && grid=--grid-off
  "$cli" render --example 43 $grid --fit --size "${size}x$size" --out "$icons/$size.png"
  convert "$icons/$size.png" -transparent white -strip "PNG32:$icons/$size.png"
done
"$cli" render --example 43 --fit --size 256x256 --out "$icons/morvanta.svg"
sed -i '/^<rect x="0" y="0" width="256" height="256"\/>$/d' "$icons/morvanta.svg"
