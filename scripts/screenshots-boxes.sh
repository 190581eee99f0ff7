#!/usr/bin/env bash
# Takes the screenshots of the result boxes in docs/boxes/, in English, Russian, Japanese and
# Arabic: the box after INSTALL FILES met a folder where a kit file belongs in two terminals
# (one of two twins among them), and the Cancelled box after Escape mid-way. The program runs
# under strace for the second, which slows every sync and copied chunk as a slow disk would.
# Usage: scripts/screenshots-boxes.sh [PROGRAM]   (default: build/native/VormalinManager)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$root/build/native/VormalinManager}"
work="$(mktemp -d /tmp/installer-box-shots.XXXXXX)"
trap 'rm -rf "$work"' EXIT
shots="$root/docs/boxes"
mkdir -p "$shots"

make_fixture() {  # sandbox folder, "slow" for a kit of larger files
  local sandbox="$1" terminals="$1/appdata/MetaQuotes/Terminal"
  bash "$root/scripts/make-sandbox.sh" "$program" "$sandbox" >/dev/null
  if [[ "$2" == slow ]]; then
    head -c $((24 * 1024 * 1024)) /dev/urandom >"$sandbox/program/Vormalin_Core.ex5"
    head -c $((12 * 1024 * 1024)) /dev/urandom >"$sandbox/program/Signal_Meter_Full.ex5"
  fi
  local i=0 broker folders=(3F2A9C1E5B7D40A8B6C2E91F0D4A7B35 B81D47A06C3E4F92A5D8B17E2C09F6A4
                              6E5C0B9A2D8F47E1B3A6C4D97F0E2B18)
  for broker in "Twin Broker MT5" "Twin Broker MT5" "Harbour Point Securities MetaTrader 5 (Live Server 3)"; do
    mkdir -p "$terminals/${folders[$i]}/MQL5"
    { printf '\xff\xfe'; printf '%s' "C:\\Program Files\\$i\\$broker" | iconv -f UTF-8 -t UTF-16LE; } \
      >"$terminals/${folders[$i]}/origin.txt"
    i=$((i + 1))
  done
  if [[ "$2" != slow ]]; then  # a folder in the way: these two terminals fail
    mkdir -p "$terminals/${folders[1]}/MQL5/Scripts/Chart_Sweep.ex5" "$terminals/${folders[2]}/MQL5/Scripts/Chart_Sweep.ex5"
  fi
}

# shoot LANGUAGE KIND: INSTALL FILES over all terminals, then the box (KIND "failed" or
# "cancelled").
shoot() {
  local code="$1" kind="$2" sandbox="$work/$1-$2"
  make_fixture "$sandbox" "$([[ "$kind" == cancelled ]] && echo slow || echo fast)"
  QT_QPA_PLATFORMTHEME="${THEME-gtk3}" GTK_THEME=Adwaita APPDATA="$sandbox/appdata" HOME="$work/home" \
    XDG_DATA_HOME="$work/home/data" SHOTS="$shots" CODE="$code" KIND="$kind" \
    xvfb-run -a -s "-screen 0 900x850x24" bash -c '
      if [[ "$KIND" == cancelled ]]; then
        strace -f -qq -o /dev/null -e trace=fsync,copy_file_range -e inject=fsync:delay_exit=60000 \
          -e inject=copy_file_range:delay_exit=25000 "$0" --language "$CODE" >/dev/null 2>&1 &
      else
        "$0" --language "$CODE" >/dev/null 2>&1 &
      fi
      window="$(timeout 30 xdotool search --sync --onlyvisible --name "^Vormalin Manager" | head -1)"
      sleep 1
      eval "$(xdotool getwindowgeometry --shell "$window")"   # X Y WIDTH HEIGHT
      select_x=$((X + 85)); [[ "$CODE" == ar ]] && select_x=$((X + WIDTH - 85))   # mirrored
      xdotool mousemove "$select_x" $((Y + HEIGHT - 166)) click 1                # Select All
      xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 115)) click 1         # INSTALL FILES
      if [[ "$KIND" == cancelled ]]; then
        sleep 4
        xdotool key Escape
      fi
      # The box is the one more window shown.
      for _ in $(seq 120); do
        (( $(xdotool search --onlyvisible --name "." 2>/dev/null | wc -l) > 1 )) && break
        sleep 0.5
      done
      sleep 0.8
      xdotool mousemove 0 0
      import -window root "$SHOTS/$KIND-$CODE.png"
      kill %1' "$sandbox/program/$(basename "$program")"
}

for code in en ru ja ar; do
  shoot "$code" failed
  shoot "$code" cancelled
done
ls "$shots"
