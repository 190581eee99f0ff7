#!/usr/bin/env bash
# Opens the Windows program, VormalinManager.exe, under Wine on the demo sandbox in ./sandbox
# (the same kit, configuration and terminals as scripts/run-app.sh). Sets everything up on
# Debian 12 (as root) and builds the program first; the static Qt for Windows is built once
# (20-30 minutes) and cached. The sandbox keeps its own Wine prefix in sandbox/wineprefix.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

scripts/install-deps.sh test
scripts/build.sh windows-gui
sandbox="$(scripts/make-sandbox.sh build/win-gui/VormalinManager.exe "$root/sandbox")"

if [[ -z "${DISPLAY:-}" ]]; then
  echo "No display to open the window on: run it in a virtual display with 'xvfb-run -a bash scripts/run-app-wine.sh'." >&2
  exit 1
fi
# Wine hands the Unix environment to the program: a Qt platform chosen for Linux must not leak in.
unset QT_QPA_PLATFORM
export WINEPREFIX="$sandbox/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The Wine server belongs to this display: end it with the program, so no later run on
# another display finds a server that shows nothing.
trap 'wineserver -k 2>/dev/null || true' EXIT
[[ -f "$WINEPREFIX/system.reg" ]] || wine wineboot --init >/dev/null 2>&1
scripts/wine-fonts.sh

windows_path() { local path="${1//\//\\}"; printf 'Z:%s' "$path"; }
echo "Opening VormalinManager.exe under Wine on the demo sandbox in $sandbox"
cd "$sandbox"
# Wine sets APPDATA from its own profile; the sandbox's is set inside the Wine process.
wine cmd /c "set APPDATA=$(windows_path "$sandbox/appdata")&& $(windows_path "$sandbox/program/VormalinManager.exe")"
