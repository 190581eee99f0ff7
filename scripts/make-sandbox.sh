#!/usr/bin/env bash
# Builds a demo sandbox: a program folder with a copy of the program, a small sample kit and
# its installer_config.json, and a sample APPDATA with three MetaTrader 5 terminals.
# Usage: scripts/make-sandbox.sh PROGRAM SANDBOX_DIR
# An existing sandbox keeps its configuration and terminals; only the program is refreshed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="$1"
sandbox="$2"

mkdir -p "$sandbox/program"
cp -f "$program" "$sandbox/program/"

if [[ ! -e "$sandbox/program/installer_config.json" ]]; then
  cp "$root/demo/installer_config.json" "$sandbox/program/"
  # Sample kit files under the default names: small stand-ins for the compiled files.
  for name in Vormalin_Core.ex5 Vormalin_Lite_Edge.ex5 Ribbon_Mesh_Overlay2.ex5 Ribbon_Mesh_Overlay.ex5 \
              Signal_Meter_Full.ex5 Session_Heat_Board.ex5 Pivot_Levels_Map.ex5 Chart_Sweep.ex5 \
              Vormalin_Core_chart.tpl baseline.tpl; do
    printf 'Demo kit file %s\n' "$name" > "$sandbox/program/$name"
  done
fi

terminals="$sandbox/appdata/MetaQuotes/Terminal"
if [[ ! -d "$terminals" ]]; then
  # origin.txt as MetaTrader writes it: UTF-16 LE with its byte-order mark.
  make_terminal() {  # folder, install path (empty: no origin.txt)
    mkdir -p "$terminals/$1/MQL5/Experts" "$terminals/$1/MQL5/Indicators" "$terminals/$1/MQL5/Scripts"
    if [[ -n "$2" ]]; then
      { printf '\xff\xfe'; printf '%s' "$2" | iconv -f UTF-8 -t UTF-16LE; } > "$terminals/$1/origin.txt"
    fi
  }
  make_terminal D0E8209F77C8CF37AD8BF550E51FF075 'C:\Program Files\Northwind Markets MT5 Terminal'
  make_terminal 5A2F0C61B83D4E97A1C6E2B7F9043D18 'C:\Program Files\Bluewater FX MetaTrader 5'
  make_terminal 9C1B7E44F0A65D2383E9B16C74D2A5F0 ''
fi
echo "$sandbox"
