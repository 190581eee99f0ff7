#!/usr/bin/env bash
# The real program on small, scaled screens in a virtual X display: 1366x768 at 200 % (683x384
# logical, smaller than the window's content) and 1280x1024 at 150 % (683 logical pixels
# high as Qt rounds them, 682 that fit). The window must lie wholly on the screen in device
# pixels. Exits 77 (skipped) only where no virtual display can be started.
# Usage: window_fit_e2e.sh PROGRAM
set -uo pipefail
program="$1"
title='Vormalin Manager (Reset Support)'

fail() { echo "fit e2e: FAILED: $*" >&2; exit 1; }
skip() { echo "fit e2e: SKIPPED: $*" >&2; exit 77; }

for tool in Xvfb xdotool timeout; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

work="$(mktemp -d /tmp/installer-fit-e2e.XXXXXX)"
xvfb_pid=""
app_pid=""
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/program" "$work/appdata"
cp "$program" "$work/program/"

# check WIDTHxHEIGHT SCALE: starts a display of that size, the program at that scale, and
# checks where its window lies.
check() {
  local size="$1" scale="$2"
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || skip "Xvfb could not start: $(tail -1 "$work/xvfb.log")"
    sleep 0.05
  done
  [[ -s "$work/display" ]] || skip "Xvfb did not come up within 5 s"
  export DISPLAY=":$(tr -d '\n' <"$work/display")"

  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" APPDATA="$work/appdata" XDG_DATA_HOME="$work/data" \
    "$work/program/$(basename "$program")" >"$work/app.log" 2>&1 &
  app_pid=$!
  local window
  window="$(timeout 30 xdotool search --sync --onlyvisible --name "^${title//(/\\(}$" 2>/dev/null | head -1)"
  [[ -n "$window" ]] || { cat "$work/app.log" >&2; fail "$size at $scale: no visible window within 30 s"; }
  sleep 0.5  # the first layout and placing settle
  local x y width height
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr 'A-Z' 'a-z')"
  local screen_width="${size%x*}" screen_height="${size#*x}"
  echo "fit e2e: $size at $scale: window ${width}x${height} at $x,$y"
  ((x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height)) ||
    fail "$size at $scale: the window (${width}x${height} at $x,$y) does not fit the screen"
  kill "$app_pid"; wait "$app_pid" 2>/dev/null; app_pid=""
  kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null; xvfb_pid=""
}

check 1366x768 2
check 1280x1024 1.5
echo "fit e2e: passed"
