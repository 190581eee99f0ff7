#!/usr/bin/env bash
# Shows the window as it opens on a 1920x1080 screen at 100 %, 150 % and 200 % scaling
# (QT_SCALE_FACTOR, as Windows' display scaling does) and saves the whole screen of each in
# docs/scaling/. Prints the window's geometry in physical pixels for each.
# Usage: scripts/screenshots-scaling.sh [PROGRAM]   (default: build/native/VormalinManager)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$root/build/native/VormalinManager}"
work="$(mktemp -d /tmp/installer-scaling.XXXXXX)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$root/docs/scaling"

for percent in 100 150 200; do
  sandbox="$work/$percent"
  bash "$root/scripts/make-sandbox.sh" "$program" "$sandbox" >/dev/null
  scale="$(awk -v p="$percent" 'BEGIN { print p / 100 }')"
  QT_SCALE_FACTOR="$scale" APPDATA="$sandbox/appdata" SHOT="$root/docs/scaling/installation-$percent.png" \
    xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
      "$0" >/dev/null 2>&1 &
      program=$!
      window="$(timeout 30 xdotool search --sync --onlyvisible --name "^Vormalin Manager" | head -1)"
      sleep 1
      echo "$(basename "$SHOT" .png): $(xdotool getwindowgeometry "$window" | tr -s " \n" " ")"
      import -window root "$SHOT"
      kill "$program"' "$sandbox/program/$(basename "$program")"
done
