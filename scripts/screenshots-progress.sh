#!/usr/bin/env bash
# Takes the screenshots of the progress view in docs/progress/: INSTALL FILES at work in the
# light and dark appearance and at 150 % scaling, then (light) Cancel pressed and the box
# that follows. The demo sandbox gets twelve terminals and a kit of a few larger files, and
# the program runs under strace, which slows every sync and every copied chunk as a slow
# disk would, so the screenshots catch it mid-way.
# Usage: scripts/screenshots-progress.sh [PROGRAM]   (default: build/native/VormalinManager)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$root/build/native/VormalinManager}"
work="$(mktemp -d /tmp/installer-progress-shots.XXXXXX)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$root/docs/progress"

make_fixture() {  # sandbox folder
  local sandbox="$1" terminals="$1/appdata/MetaQuotes/Terminal"
  bash "$root/scripts/make-sandbox.sh" "$program" "$sandbox" >/dev/null
  head -c $((48 * 1024 * 1024)) /dev/urandom >"$sandbox/program/Vormalin_Core.ex5"
  head -c $((24 * 1024 * 1024)) /dev/urandom >"$sandbox/program/Signal_Meter_Full.ex5"
  head -c $((12 * 1024 * 1024)) /dev/urandom >"$sandbox/program/Session_Heat_Board.ex5"
  local i=0 broker
  for broker in "Harbour Point Securities MT5" "Kestrel Capital MetaTrader 5" "Larkspur Trading MT5 Terminal" \
                "Meridian Prime Markets MetaTrader 5 (Live Server 3)" "Orchid Exchange MT5" "Pinecrest FX MT5" \
                "Quayside Brokers MetaTrader 5" "Redwood Global MT5" "Solstice Markets MT5"; do
    i=$((i + 1))
    mkdir -p "$terminals/7E00000000000000000000000000000$i/MQL5"
    { printf '\xff\xfe'; printf '%s' "C:\\Program Files\\$broker" | iconv -f UTF-8 -t UTF-16LE; } \
      >"$terminals/7E00000000000000000000000000000$i/origin.txt"
  done
}

# shoot NAME SCREEN SCALE THEME_ENV... : INSTALL FILES, a screenshot mid-way; for "light"
# also Cancel, its "Cancelling…" and the box after it.
shoot() {
  local name="$1" screen="$2" scale="$3"
  shift 3
  local sandbox="$work/$name"
  make_fixture "$sandbox"
  env "$@" QT_SCALE_FACTOR="$scale" APPDATA="$sandbox/appdata" HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
    SHOTS="$root/docs/progress" NAME="$name" SCALE="$scale" \
    xvfb-run -a -s "-screen 0 ${screen}x24" bash -c '
      strace -f -qq -o /dev/null -e trace=fsync,copy_file_range -e inject=fsync:delay_exit=60000 \
        -e inject=copy_file_range:delay_exit=25000 "$0" >/dev/null 2>&1 &
      window="$(timeout 30 xdotool search --sync --onlyvisible --name "^Vormalin Manager" | head -1)"
      sleep 1
      eval "$(xdotool getwindowgeometry --shell "$window")"   # X Y WIDTH HEIGHT, in pixels
      at() {  # a point given in the window'"'"'s own units from its left and from its bottom
        xdotool mousemove "$(awk -v x="$1" -v s="$SCALE" -v X="$X" "BEGIN { print int(X + x * s) }")" \
          "$(awk -v y="$2" -v s="$SCALE" -v Y="$Y" -v H="$HEIGHT" "BEGIN { print int(Y + H - y * s) }")" click 1
      }
      at 85 166                                  # Select All
      at "$(awk -v w="$WIDTH" -v s="$SCALE" "BEGIN { print w / s / 2 }")" 115   # INSTALL FILES
      sleep 7
      xdotool mousemove 0 0
      import -window root "$SHOTS/progress-$NAME.png"
      if [[ "$NAME" == light ]]; then
        xdotool key Escape   # the stop comes within a chunk or a sync: shoot at once
        import -window root "$SHOTS/cancelling-$NAME.png"
        timeout 60 xdotool search --sync --onlyvisible --name "^Cancelled" >/dev/null
        sleep 0.5
        import -window root "$SHOTS/cancelled-$NAME.png"
      fi
      kill %1' "$sandbox/program/$(basename "$program")"
}

shoot light 600x850 1 QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita
shoot dark 600x850 1 QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
shoot 150 1920x1080 1.5 QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita
ls "$root"/docs/progress/*.png
