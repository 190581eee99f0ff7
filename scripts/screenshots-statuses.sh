#!/usr/bin/env bash
# Takes docs/statuses-light.png and docs/statuses-dark.png: one terminal in each status the
# list can show (Installed, Update available, Partly installed, Not installed, Interrupted,
# Unknown, Busy, Not found), each with its colour and mark.
# Usage: scripts/screenshots-statuses.sh [PROGRAM]   (default: build/native/VormalinManager)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$root/build/native/VormalinManager}"
work="$(mktemp -d /tmp/installer-statuses.XXXXXX)"
holder=""
trap '[[ -n "$holder" ]] && kill "$holder" 2>/dev/null; rm -rf "$work"' EXIT

kit=(Vormalin_Core.ex5 Experts Vormalin_Lite_Edge.ex5 Experts Ribbon_Mesh_Overlay2.ex5 Indicators
     Ribbon_Mesh_Overlay.ex5 Indicators Signal_Meter_Full.ex5 Indicators Session_Heat_Board.ex5 Indicators
     Pivot_Levels_Map.ex5 Indicators Chart_Sweep.ex5 Scripts Vormalin_Core_chart.tpl Profiles/Templates
     baseline.tpl Profiles/Templates)

make_states() {  # sandbox
  local program_dir="$1/program" terminals="$1/appdata/MetaQuotes/Terminal"
  rm -rf "$terminals"
  terminal() {  # folder, broker name: a terminal data folder with its origin.txt
    mkdir -p "$terminals/$1/MQL5"
    { printf '\xff\xfe'; printf 'C:\\Program Files\\%s' "$2" | iconv -f UTF-8 -t UTF-16LE; } > "$terminals/$1/origin.txt"
  }
  place() {  # folder, then kit files with their category folders, copied as an install does
    local folder="$terminals/$1"; shift
    while (($#)); do
      mkdir -p "$folder/MQL5/$2"
      cp -p "$program_dir/$1" "$folder/MQL5/$2/"
      shift 2
    done
  }
  terminal A1 "Installed Markets MT5";     place A1 "${kit[@]}"
  terminal A2 "Update Available FX MT5";   place A2 "${kit[@]}"
  touch -d '2020-01-01' "$terminals/A2/MQL5/Experts/Vormalin_Core.ex5"
  terminal A3 "Partly Installed Capital MT5"; place A3 "${kit[@]:0:6}"
  terminal A4 "Not Installed Trading MT5"
  terminal A5 "Interrupted Brokers MT5";   place A5 "${kit[@]}"
  printf '{"format": 2, "steps": [' > "$terminals/A5/.vormalin-install.journal"
  terminal A6 "Unknown Securities MT5"
  ln -s Experts "$terminals/A6/MQL5/Experts"   # a link loop: nothing below it can be examined
  terminal A7 "Busy Exchange MT5";         place A7 "${kit[@]}"
  # Not found: an added folder that is gone since.
  local user="$1/data/Vormalin/Vormalin Manager"
  mkdir -p "$user"
  printf '{"folders": ["%s"]}\n' "$1/gone/Moved Broker MT5" > "$user/added_folders.json"
}

shoot() {  # appearance: light|dark
  local appearance="$1" sandbox="$work/$1"
  bash "$root/scripts/make-sandbox.sh" "$program" "$sandbox" >/dev/null
  make_states "$sandbox"
  # Another running copy at work on the Busy terminal: its lock, held.
  flock "$sandbox/appdata/MetaQuotes/Terminal/A7/.vormalin-install.lock" sleep 60 &
  holder=$!
  sleep 0.3
  local theme_env=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita)
  [[ "$appearance" == dark ]] && theme_env=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark)
  env "${theme_env[@]}" HOME="$sandbox" XDG_DATA_HOME="$sandbox/data" APPDATA="$sandbox/appdata" \
    SHOT="$root/docs/statuses-$appearance.png" \
    xvfb-run -a -s "-screen 0 600x850x24" bash -c '
      "$0" >/dev/null 2>&1 &
      timeout 30 xdotool search --sync --onlyvisible --name "^Vormalin Manager" >/dev/null
      sleep 1
      xdotool mousemove 300 820
      sleep 0.3
      import -window root -crop 600x420+0+0 "$SHOT"
      kill %1' "$sandbox/program/$(basename "$program")"
  kill "$holder" 2>/dev/null || true
  holder=""
}

mkdir -p "$root/docs"
shoot light
shoot dark
ls "$root"/docs/statuses-*.png
