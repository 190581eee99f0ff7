#!/usr/bin/env bash
# Takes the README's screenshots from the demo sandbox: both tabs, light and dark appearance.
# The dark appearance comes from the desktop setting the program follows (GTK's dark theme).
# Usage: scripts/screenshots.sh [PROGRAM]   (default: build/native/VormalinManager)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$root/build/native/VormalinManager}"
work="$(mktemp -d /tmp/installer-shots.XXXXXX)"
trap 'rm -rf "$work"' EXIT

# The kit as an install leaves it (copies keep the kit's times) in the first terminal, and
# three of its files in the second, so the list shows "Installed" and "Partly installed".
show_statuses() {
  local program_dir="$1/program" terminals="$1/appdata/MetaQuotes/Terminal"
  place() {  # terminal folder, then kit files with their category folders
    local terminal="$terminals/$1"; shift
    while (($#)); do
      mkdir -p "$terminal/MQL5/$2"
      cp -p "$program_dir/$1" "$terminal/MQL5/$2/"
      shift 2
    done
  }
  local everything=(Vormalin_Core.ex5 Experts Vormalin_Lite_Edge.ex5 Experts Ribbon_Mesh_Overlay2.ex5 Indicators
                    Ribbon_Mesh_Overlay.ex5 Indicators Signal_Meter_Full.ex5 Indicators Session_Heat_Board.ex5 Indicators
                    Pivot_Levels_Map.ex5 Indicators Chart_Sweep.ex5 Scripts Vormalin_Core_chart.tpl Profiles/Templates
                    baseline.tpl Profiles/Templates)
  place D0E8209F77C8CF37AD8BF550E51FF075 "${everything[@]}"
  place 5A2F0C61B83D4E97A1C6E2B7F9043D18 "${everything[@]:0:6}"
}

shoot() {  # appearance: light|dark
  local appearance="$1" sandbox="$work/$1"
  bash "$root/scripts/make-sandbox.sh" "$program" "$sandbox" >/dev/null
  show_statuses "$sandbox"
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
