#!/usr/bin/env bash
# End-to-end check of the real program in a virtual X display: on first start it writes the
# default installer_config.json beside itself, shows one top-level window titled
# "Vormalin Manager (Reset Support)" at 600 x 850, and ends with status 0 when that window
# is closed. Exits 77 (skipped) only where no virtual display can be started.
# Usage: window_e2e.sh PROGRAM DEFAULT_CONFIG_FILE
set -uo pipefail
program="$1"
expected_config="$(realpath "$2")"
here="$(cd "$(dirname "$0")" && pwd)"
title='Vormalin Manager (Reset Support)'

fail() { echo "e2e: FAILED: $*" >&2; exit 1; }
skip() { echo "e2e: SKIPPED: $*" >&2; exit 77; }

for tool in Xvfb xdotool timeout; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || skip "python3-xlib is not installed"

work="$(mktemp -d /tmp/installer-e2e.XXXXXX)"
xvfb_pid=""
app_pid=""
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own; Xvfb writes its number to fd 3 once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || skip "Xvfb could not start: $(tail -1 "$work/xvfb.log")"
  sleep 0.05
done
[[ -s "$work/display" ]] || skip "Xvfb did not come up within 5 s"
export DISPLAY=":$(tr -d '\n' <"$work/display")"

mkdir -p "$work/program" "$work/appdata" "$work/home" "$work/data"
cp "$program" "$work/program/"
cd "$work"  # the program must not depend on the working folder
QT_QPA_PLATFORM=xcb HOME="$work/home" XDG_DATA_HOME="$work/data" APPDATA="$work/appdata" "$work/program/$(basename "$program")" some ignored arguments >"$work/app.log" 2>&1 &
app_pid=$!

window="$(timeout 30 xdotool search --sync --onlyvisible --name "^${title//(/\\(}$" 2>/dev/null | head -1)"
window="${window:-}"
[[ -n "$window" ]] || { cat "$work/app.log" >&2; fail "no visible window titled '$title' within 30 s"; }
count="$(xdotool search --onlyvisible --name "^${title//(/\\(}$" | wc -l)"
[[ "$count" == 1 ]] || fail "expected one top-level window, found $count"

geometry="$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')"
[[ "$geometry" == "600x850" ]] || fail "window is $geometry, expected 600x850"

[[ -f "$work/program/installer_config.json" ]] || fail "installer_config.json was not written on first start"
cmp "$work/program/installer_config.json" "$expected_config" >&2 || fail "installer_config.json is not the defaults"

/usr/bin/python3 "$here/close_window.py" "$window" || fail "could not ask the window to close"
for _ in $(seq 200); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.05
done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end within 10 s of closing its window"
wait "$app_pid"
status=$?
app_pid=""
[[ "$status" == 0 ]] || fail "the program ended with status $status"
echo "e2e: passed (window $geometry, defaults written, status 0 on close)"
