#!/usr/bin/env bash
# Takes the README's screenshots of the Windows program under Wine from the demo sandbox:
# both tabs, light and dark (Windows' app setting AppsUseLightTheme, which the program
# follows). Needs the windows-gui build (scripts/build.sh windows-gui).
# Usage: scripts/screenshots-wine.sh [PROGRAM.exe]   (default: build/win-gui/VormalinManager.exe)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="$(realpath "${1:-$root/build/win-gui/VormalinManager.exe}")"
work="$(mktemp -d /tmp/installer-wine-shots.XXXXXX)"
trap 'rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM

# Everything Wine does happens inside this one display; its server ends before the display.
SHOTS="$root/docs" DRIVE="$root/tests/wine/drive.py" PROGRAM="$program" WORK="$work" ROOT="$root" \
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    export WINEPREFIX="$WORK/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    trap "wineserver -k 2>/dev/null || true" EXIT
    wine wineboot --init >/dev/null 2>&1
    bash "$ROOT/scripts/wine-fonts.sh"
    windows_path() { local path="${1//\//\\}"; printf "Z:%s" "$path"; }
    for appearance in light dark; do
      light=1; [[ "$appearance" == dark ]] && light=0
      wine reg add "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize" \
        /v AppsUseLightTheme /t REG_DWORD /d "$light" /f >/dev/null 2>&1
      sandbox="$WORK/$appearance"
      bash "$ROOT/scripts/make-sandbox.sh" "$PROGRAM" "$sandbox" >/dev/null
      (cd "$sandbox" && exec wine cmd /c "set APPDATA=$(windows_path "$sandbox/appdata")&& $(windows_path "$sandbox/program/VormalinManager.exe")") >/dev/null 2>&1 &
      window="$(python3 "$DRIVE" window "Vormalin Manager (Reset Support)" 120)"
      sleep 1
      python3 "$DRIVE" click "$window" select-all
      xdotool mousemove --window "$window" 300 5
      sleep 0.5
      import -window "$window" "$SHOTS/installation-$appearance-wine.png"
      python3 "$DRIVE" click "$window" second-tab
      xdotool mousemove --window "$window" 300 5
      sleep 0.5
      import -window "$window" "$SHOTS/file-settings-$appearance-wine.png"
      /usr/bin/python3 "$ROOT/tests/e2e/close_window.py" "$window"
      wait
    done'
ls "$root"/docs/*-wine.png
