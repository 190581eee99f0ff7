#!/usr/bin/env bash
# Takes the README's screenshots from the demo sandbox: both tabs, light and dark appearance.
# The dark appearance comes from the desktop setting the program follows (GTK's dark theme).
# Usage: scripts/screenshots.sh [PROGRAM]   (default: build/native/VormalinManager)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$root/build/native/VormalinManager}"
work="$(mktemp -d /tmp/installer-shots.XXXXXX)"
trap 'rm -rf "$work"' EXIT

shoot() {  # appearance: light|dark
  local appearance="$1" sandbox="$work/$1"
  bash "$root/scripts/make-sandbox.sh" "$program" "$sandbox" >/dev/null
  local theme_env=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita)
  [[ "$appearance" == dark ]] && theme_env=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark)
  env "${theme_env[@]}" APPDATA="$sandbox/appdata" SHOTS="$root/docs" APPEARANCE="$appearance" \
    xvfb-run -a -s "-screen 0 600x850x24" bash -c '
      "$0" >/dev/null 2>&1 &
      window="$(timeout 30 xdotool search --sync --onlyvisible --name "^Vormalin Manager" | head -1)"
      sleep 0.5
      xdotool mousemove 50 132 click 1 mousemove 50 192 click 1 mousemove 300 500   # tick two terminals
      sleep 0.3
      import -window root "$SHOTS/installation-$APPEARANCE.png"
      xdotool mousemove 358 32 click 1 mousemove 300 820                            # File Settings
      sleep 0.3
      import -window root "$SHOTS/file-settings-$APPEARANCE.png"
      python3 -c "" ; kill %1' "$sandbox/program/$(basename "$program")"
}

mkdir -p "$root/docs"
shoot light
shoot dark
ls "$root"/docs/*.png
