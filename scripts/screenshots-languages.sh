#!/usr/bin/env bash
# Takes the screenshots of the window in every language (light appearance): both tabs of each
# language in docs/languages/, and the "Confirm" question before an uninstall in Arabic and
# Japanese. Fonts for Chinese, Japanese and Arabic come from Debian's packages
# (scripts/install-deps.sh test); Windows has its own.
# Usage: scripts/screenshots-languages.sh [PROGRAM]   (default: build/native/VormalinManager)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$root/build/native/VormalinManager}"
work="$(mktemp -d /tmp/installer-language-shots.XXXXXX)"
trap 'rm -rf "$work"' EXIT
shots="$root/docs/languages"
mkdir -p "$shots"

# The demo sandbox with the kit in its first terminal and three of its files in the second,
# so the list shows "Installed" and "Partly installed" in the language.
sandbox="$work/sandbox"
bash "$root/scripts/make-sandbox.sh" "$program" "$sandbox" >/dev/null
program_dir="$sandbox/program"
terminals="$sandbox/appdata/MetaQuotes/Terminal"
place() {  # terminal folder, then kit files with their category folders
  local terminal="$terminals/$1"; shift
  while (($#)); do
    mkdir -p "$terminal/MQL5/$2"
    cp -p "$program_dir/$1" "$terminal/MQL5/$2/"
    shift 2
  done
}
everything=(Vormalin_Core.ex5 Experts Vormalin_Lite_Edge.ex5 Experts Ribbon_Mesh_Overlay2.ex5 Indicators
            Ribbon_Mesh_Overlay.ex5 Indicators Signal_Meter_Full.ex5 Indicators Session_Heat_Board.ex5 Indicators
            Pivot_Levels_Map.ex5 Indicators Chart_Sweep.ex5 Scripts Vormalin_Core_chart.tpl Profiles/Templates
            baseline.tpl Profiles/Templates)
place D0E8209F77C8CF37AD8BF550E51FF075 "${everything[@]}"
place 5A2F0C61B83D4E97A1C6E2B7F9043D18 "${everything[@]:0:6}"

shoot() {  # language code
  local code="$1"
  QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita APPDATA="$sandbox/appdata" SHOTS="$shots" CODE="$code" \
    xvfb-run -a -s "-screen 0 600x850x24" bash -c '
      "$0" --language "$CODE" >/dev/null 2>&1 &
      timeout 30 xdotool search --sync --onlyvisible --name "^Vormalin Manager" >/dev/null
      sleep 0.5
      xdotool mousemove 300 132 click 1 mousemove 300 192 click 1 mousemove 300 500   # tick two terminals
      sleep 0.3
      import -window root "$SHOTS/installation-$CODE.png"
      if [[ "$CODE" == ar || "$CODE" == ja ]]; then
        xdotool mousemove 300 780 click 1                                            # UNINSTALL FILES
        sleep 0.8
        import -window root "$SHOTS/confirm-$CODE.png"
        xdotool key Escape
        sleep 0.3
      fi
      xdotool key ctrl+Tab mousemove 300 820                                         # File Settings
      sleep 0.3
      import -window root "$SHOTS/file-settings-$CODE.png"
      kill %1' "$sandbox/program/$(basename "$program")"
}

for code in en ru zh-CN ja es pt-BR de tr ar; do shoot "$code"; done
ls "$shots"
