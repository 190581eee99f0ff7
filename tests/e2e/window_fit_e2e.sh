#!/usr/bin/env bash
# The real program on small, scaled screens in a virtual X display: 1366x768 at 200 % (683x384
# logical, smaller than the window's content) and 1280x1024 at 150 % (683 logical pixels
# high as Qt rounds them, 682 that fit). The window must lie wholly on the screen in device
# pixels. Then, with a window manager that adds a title bar (openbox) and a panel that
# reserves the screen's bottom (tint2), 1920x1080 and 1366x768 at 150 %: the whole frame,
# title bar and borders too, must lie in the work area. Exits 77 (skipped) only where no
# virtual display can be started; without openbox or tint2 only their part is skipped.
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
wm_pid=""
panel_pid=""
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null
  [[ -n "$panel_pid" ]] && kill "$panel_pid" 2>/dev/null
  [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/program" "$work/appdata"
cp "$program" "$work/program/"

# start_display WIDTHxHEIGHT: a virtual display of that size, DISPLAY set to it.
start_display() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || skip "Xvfb could not start: $(tail -1 "$work/xvfb.log")"
    sleep 0.05
  done
  [[ -s "$work/display" ]] || skip "Xvfb did not come up within 5 s"
  export DISPLAY=":$(tr -d '\n' <"$work/display")"
}

# start_program SCALE: the program at that scale; `window` its visible window, `size` and
# `scale` for messages.
start_program() {
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$1" APPDATA="$work/appdata" XDG_DATA_HOME="$work/data" HOME="$work" \
    "$work/program/$(basename "$program")" >"$work/app.log" 2>&1 &
  app_pid=$!
  window="$(timeout 30 xdotool search --sync --onlyvisible --name "^${title//(/\\(}$" 2>/dev/null | head -1)"
  [[ -n "$window" ]] || { cat "$work/app.log" >&2; fail "$size at $scale: no visible window within 30 s"; }
}

stop_all() {
  for pid in "$app_pid" "$panel_pid" "$wm_pid" "$xvfb_pid"; do
    [[ -n "$pid" ]] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
  done
  app_pid="" panel_pid="" wm_pid="" xvfb_pid=""
}

# check WIDTHxHEIGHT SCALE: starts a display of that size, the program at that scale, and
# checks where its window lies.
check() {
  size="$1" scale="$2"
  start_display "$size"
  start_program "$scale"
  sleep 0.5  # the first layout and placing settle
  local x y width height
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr 'A-Z' 'a-z')"
  local screen_width="${size%x*}" screen_height="${size#*x}"
  echo "fit e2e: $size at $scale: window ${width}x${height} at $x,$y"
  ((x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height)) ||
    fail "$size at $scale: the window (${width}x${height} at $x,$y) does not fit the screen"
  stop_all
}

# check_framed WIDTHxHEIGHT SCALE: as check, under openbox with tint2's panel at the bottom:
# the window with its frame must lie in the work area the panel leaves.
check_framed() {
  size="$1" scale="$2"
  start_display "$size"
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  local screen_height="${size#*x}" area=() _
  for _ in $(seq 100); do  # the panel is up and its strut has reached the work area
    if [[ -z "$panel_pid" ]] || ! kill -0 "$panel_pid" 2>/dev/null; then
      tint2 >"$work/tint2.log" 2>&1 &  # again, should the display not have taken it yet
      panel_pid=$!
    fi
    read -r -a area < <(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d ',')
    ((${#area[@]} >= 4 && area[3] < screen_height)) && break
    sleep 0.1
  done
  ((${#area[@]} >= 4 && area[3] < screen_height)) || fail "$size: tint2 reserved no space ($(tail -1 "$work/tint2.log"))"
  start_program "$scale"
  sleep 2.5  # the frame arrives, then the window is fitted to it
  local x y width height extents=()
  # xwininfo's absolute corner (xdotool's counts a reparenting manager's frame twice).
  x="$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')"
  y="$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')"
  width="$(xwininfo -id "$window" | sed -n 's/.*Width: *//p')"
  height="$(xwininfo -id "$window" | sed -n 's/.*Height: *//p')"
  # _NET_FRAME_EXTENTS: left, right, top, bottom.
  read -r -a extents < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
  ((${#extents[@]} == 4)) || fail "$size at $scale: openbox gave the window no frame"
  local left=$((x - extents[0])) top=$((y - extents[2]))
  local right=$((x + width + extents[1])) bottom=$((y + height + extents[3]))
  local area_right=$((area[0] + area[2])) area_bottom=$((area[1] + area[3]))
  area=("${area[@]:0:4}")
  echo "fit e2e: $size at $scale under a panel: window ${width}x${height} at $x,$y, frame $left,$top to $right,$bottom in the work area ${area[*]}"
  ((extents[2] > 0)) || fail "$size at $scale: no title bar to fit"
  ((left >= area[0] && top >= area[1] && right <= area_right && bottom <= area_bottom)) ||
    fail "$size at $scale: the frame ($left,$top to $right,$bottom) leaves the work area (${area[*]})"
  stop_all
}

check 1366x768 2
check 1280x1024 1.5
if command -v openbox >/dev/null && command -v tint2 >/dev/null && command -v xprop >/dev/null; then
  check_framed 1920x1080 1.5
  check_framed 1366x768 1.5
else
  echo "fit e2e: SKIPPED the frame under a panel: openbox, tint2 or xprop is not installed" >&2
fi
echo "fit e2e: passed"
