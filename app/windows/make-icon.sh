#!/usr/bin/env bash
# Draws the program's icon (a white "V" on the theme's blue) and writes it as a
# multi-size .ico. The .ico is kept in the repository; run this only to change it.
# Usage: app/windows/make-icon.sh   (needs ImageMagick and fonts-dejavu-core)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
convert -size 256x256 xc:none -fill '#3b8ed0' -draw 'roundrectangle 8,8 247,247 44,44' \
  -font DejaVu-Sans-Bold -pointsize 200 -fill white -gravity center -annotate +0+8 V \
  "$work/icon.png"
convert "$work/icon.png" -depth 8 -define icon:auto-resize=256,64,48,32,24,16 "$here/VormalinManager.ico"
