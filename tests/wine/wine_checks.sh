#!/usr/bin/env bash
# The Windows program under Wine, driven as a user drives it, in a virtual X display:
#  1. a first start in a folder without installer_config.json writes the exact default bytes;
#  2. in a program folder with a kit and its configuration, and an APPDATA holding three
#     terminals (origin.txt in UTF-16 with a non-ASCII broker name, in UTF-8, and none):
#     Select All, INSTALL FILES and closing the result box leave every kit file in every
#     terminal with the kit's bytes and modification time; UNINSTALL FILES answered with Yes
#     removes them all again. Portable installations are served the same way: one in the
#     prefix's Program Files, one at the root of C: and one found only because a stand-in
#     terminal64.exe (built here with mingw-w64; it only waits) runs from its folder;
#     Beside the exe in that folder lie stand-ins of the Windows DLLs it names that Windows
#     would look for beside a program first (a version.dll planted in Downloads), preferred by
#     Wine to its own: --version, --list and the whole window session must load none of them;
#  3. with Wine's DPI at 144 (Windows' 150 % scaling) on the 1920x1080 screen, the window fits
#     the screen and INSTALL FILES is found and clicked (the window asks for 600x850 logical
#     pixels, 1275 physical ones at that scaling, more than the screen's height);
#     the warning (nothing ticked), the error (a kit file missing), Qt's folder picker (Add
#     Folder…) and a text box's context menu open too;
#  4. --language ru opens the window in Russian, and --list with it stays English;
#  5. given the signing tool (and its key in VORMALIN_KIT_KEY, VORMALIN_KIT_KEY_PASSWORD_FILE,
#     for an exe that trusts that key), the kit of 2. to 4. is signed and installs as above;
#     with one byte of a kit file changed INSTALL FILES is refused with a box naming the file,
#     and no terminal is touched.
# All Wine work happens inside one display, in a throw-away Wine prefix whose server is ended
# before the display goes (a Wine server left without its display shows no windows).
# Usage: wine_checks.sh PROGRAM.exe DEFAULT_CONFIG_FILE [SIGN_TOOL]
# WINE_CHECKS_DPI_SHOT=FILE.png keeps a screenshot of the screen at DPI 144.
set -uo pipefail
program="$(realpath "$1")"
expected_config="$(realpath "$2")"
sign_tool="${3:+$(realpath "$3")}"
here="$(cd "$(dirname "$0")" && pwd)"
title='Vormalin Manager (Reset Support)'
drive() { /usr/bin/python3 "$here/drive.py" "$@"; }

work="$(mktemp -d /tmp/installer-wine-checks.XXXXXX)"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine and the program keep nothing in the real user's folders.
mkdir -p "$work/home"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data"
xvfb_pid=""
app_pid=""
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null
  [[ -n "${stand_in_pid:-}" ]] && kill "$stand_in_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && { wineserver -k 2>/dev/null; kill "$xvfb_pid" 2>/dev/null; }
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "wine checks: FAILED: $*" >&2
  if [[ -n "${DISPLAY:-}" ]]; then
    import -window root "/tmp/installer-wine-checks-failure.png" 2>/dev/null &&
      echo "wine checks: the screen at the failure: /tmp/installer-wine-checks-failure.png" >&2
  fi
  [[ -s "$work/wine.log" ]] && tail -20 "$work/wine.log" >&2
  exit 1
}

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.05
done
[[ -s "$work/display" ]] || fail "Xvfb did not start: $(tail -1 "$work/xvfb.log")"
export DISPLAY=":$(tr -d '\n' <"$work/display")"

started=$SECONDS
wine wineboot --init >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log" >&2; fail "wineboot failed"; }
echo "wine checks: Wine prefix ready in $((SECONDS - started)) s"

windows_path() { local path="${1//\//\\}"; printf 'Z:%s' "$path"; }

# Starts the program from a folder of its own with APPDATA set inside the Wine process (Wine
# replaces the Unix environment's APPDATA with its profile's value).
start_program() {  # program folder, appdata folder
  (cd "$work" && exec wine cmd /c "set APPDATA=$(windows_path "$2")&& $(windows_path "$1/VormalinManager.exe")" \
     >"$work/wine.log" 2>&1) &
  app_pid=$!
}

close_program() {  # window
  /usr/bin/python3 "$here/../e2e/close_window.py" "$1" || fail "could not ask the window to close"
  for _ in $(seq 200); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app_pid" 2>/dev/null && fail "the program did not end within 20 s of closing its window"
  app_pid=""
}

# --- 1. First start without a configuration.
mkdir -p "$work/bare/program" "$work/bare/appdata"
cp "$program" "$work/bare/program/VormalinManager.exe"
start_program "$work/bare/program" "$work/bare/appdata"
window="$(drive window "$title" 120)" || fail "the program showed no window"
[[ -f "$work/bare/program/installer_config.json" ]] || fail "installer_config.json was not written on first start"
cmp "$work/bare/program/installer_config.json" "$expected_config" >&2 ||
  fail "the first start did not write the default configuration byte for byte"
close_program "$window"
echo "wine checks: first start wrote the default configuration"

# --- 2. Install into three terminals and uninstall again.
sandbox="$work/sandbox"
mkdir -p "$sandbox/program"
cp "$program" "$sandbox/program/VormalinManager.exe"
cp "$expected_config" "$sandbox/program/installer_config.json"
declare -A folder_of=([experts]=Experts [indicators]=Indicators [scripts]=Scripts [templates]=Profiles/Templates)
kit=()  # "<folder below MQL5>/<file>"
for category in experts indicators scripts templates; do
  while read -r name; do
    printf 'kit file %s\r\n' "$name" >"$sandbox/program/$name"
    kit+=("${folder_of[$category]}/$name")
  done < <(python3 -c 'import json,sys; print("\n".join(json.load(open(sys.argv[1]))[sys.argv[2]]))' \
             "$expected_config" "$category")
done
# A kit time far from "now", so a copy that does not keep it is caught.
kit_time=1622542830  # 2021-06-01 10:20:30 UTC
for entry in "${kit[@]}"; do touch -d "@$kit_time" "$sandbox/program/$(basename "$entry")"; done
if [[ -n "$sign_tool" ]]; then
  "$sign_tool" sign "$sandbox/program" --version 2.3 >"$work/sign.log" 2>&1 || fail "could not sign the kit: $(cat "$work/sign.log")"
fi

terminals="$sandbox/appdata/MetaQuotes/Terminal"
make_terminal() {  # folder
  mkdir -p "$terminals/$1/MQL5/Experts" "$terminals/$1/MQL5/Indicators" "$terminals/$1/MQL5/Scripts" \
           "$terminals/$1/MQL5/Profiles/Templates"
}
make_terminal 0A1B2C3D4E5F60718293A4B5C6D7E8F9
{ printf '\xff\xfe'; printf '%s' 'C:\Program Files\Börse Zürich MetaTrader 5' | iconv -f UTF-8 -t UTF-16LE; } \
  >"$terminals/0A1B2C3D4E5F60718293A4B5C6D7E8F9/origin.txt"
make_terminal 1B2C3D4E5F60718293A4B5C6D7E8F90A
printf '%s' 'C:\Program Files\Northwind Markets MT5 Terminal' >"$terminals/1B2C3D4E5F60718293A4B5C6D7E8F90A/origin.txt"
make_terminal 2C3D4E5F60718293A4B5C6D7E8F90A1B

# Portable installations: terminal64.exe beside MQL5 in the installation folder.
make_portable() {  # folder
  mkdir -p "$1/MQL5/Experts" "$1/MQL5/Indicators" "$1/MQL5/Scripts" "$1/MQL5/Profiles/Templates"
  cp "$work/terminal64.exe" "$1/terminal64.exe"
}
printf '#include <windows.h>\nint main(void) { Sleep(600000); return 0; }\n' >"$work/stand_in.c"
x86_64-w64-mingw32-gcc -O2 -o "$work/terminal64.exe" "$work/stand_in.c" || fail "could not build the stand-in terminal64.exe"
portables=("$WINEPREFIX/drive_c/Program Files/Portable Broker MT5" "$WINEPREFIX/drive_c/Root Broker MT5"
           "$sandbox/running/Running Broker MT5")
for portable in "${portables[@]}"; do make_portable "$portable"; done
# Only the running process leads to the third folder.
(cd "$work" && exec wine "$(windows_path "${portables[2]}/terminal64.exe")" >"$work/stand_in.log" 2>&1) &
stand_in_pid=$!
for _ in $(seq 100); do
  wine tasklist 2>/dev/null | grep -qi terminal64 && break
  sleep 0.2
done

# DLLs planted beside the program, which Wine would load rather than its own.
planted="$("$here/plant_dlls.sh" "$program" "$sandbox/program")" || fail "could not build the planted DLLs"
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;$planted"
check_planted() {  # when
  local loaded
  loaded="$(find "$sandbox/program" -maxdepth 1 -iname '*.dll.loaded' -printf '%f ' )"
  [[ -z "$loaded" ]] || fail "$1 loaded DLLs planted beside the program: ${loaded//.loaded/}"
}
version="$(cd "$work" && wine "$(windows_path "$sandbox/program/VormalinManager.exe")" --version 2>&1 | tr -d '\r')"
[[ "$version" == "Vormalin Manager "* ]] || fail "--version beside the planted DLLs printed '$version'"
check_planted "--version"

# The command line lists what the window lists; this is where it found them.
(cd "$work" && wine cmd /c "set APPDATA=$(windows_path "$sandbox/appdata")&& \
   $(windows_path "$sandbox/program/VormalinManager.exe") --list" >"$work/list.txt" 2>"$work/list.err")
check_planted "--list"
tr -d '\r' <"$work/list.txt" | sed 's/^/wine checks: --list: /'
for name in "Portable Broker MT5" "Root Broker MT5" "Running Broker MT5"; do
  grep -q "	$name (portable)	" "$work/list.txt" || fail "--list does not show the portable '$name': $(cat "$work/list.txt")"
done

start_program "$sandbox/program" "$sandbox/appdata"
window="$(drive window "$title" 60)" || fail "the program showed no window"
sleep 0.5

drive click "$window" select-all || fail "could not press Select All"
drive click "$window" install || fail "could not press INSTALL FILES"
read -r box box_title < <(drive dialog 60 Success "Completed with Errors" Warning Error) ||
  fail "no result box after INSTALL FILES"
[[ "$box_title" == Success ]] || fail "INSTALL FILES ended with the box '$box_title'"
drive answer "$box" ok || fail "could not close the result box"

for terminal in "$terminals"/*/ "${portables[@]}"; do
  for entry in "${kit[@]}"; do
    installed="$terminal/MQL5/$entry"
    [[ -f "$installed" ]] || fail "not installed: $installed"
    cmp -s "$installed" "$sandbox/program/$(basename "$entry")" || fail "installed bytes differ: $installed"
    [[ "$(stat -c %Y "$installed")" == "$kit_time" ]] ||
      fail "installed without the kit's modification time: $installed ($(stat -c %y "$installed"))"
  done
done
echo "wine checks: INSTALL FILES put ${#kit[@]} kit files into each of 3 terminals and 3 portable installations with the kit's times"

drive click "$window" select-all || fail "could not press Select All"
drive click "$window" uninstall || fail "could not press UNINSTALL FILES"
read -r box box_title < <(drive dialog 30 Confirm) || fail "no confirmation asked before UNINSTALL FILES"
drive answer "$box" yes || fail "could not answer Yes"
read -r box box_title < <(drive dialog 60 Success "Completed with Errors" Warning Error) ||
  fail "no result box after UNINSTALL FILES"
[[ "$box_title" == Success ]] || fail "UNINSTALL FILES ended with the box '$box_title'"
drive answer "$box" ok || fail "could not close the result box"

for terminal in "$terminals"/*/ "${portables[@]}"; do
  for entry in "${kit[@]}"; do
    [[ ! -e "$terminal/MQL5/$entry" ]] || fail "still there after UNINSTALL FILES: $terminal/MQL5/$entry"
  done
done
echo "wine checks: UNINSTALL FILES with Yes removed them from all 3 terminals and 3 portable installations"

# Every other kind of box and window the program opens, on the exe as shipped (features left
# out of its Qt must not be ones these reach): the warning, the error, Qt's folder picker and
# a text box's context menu.
drive click "$window" clear-all || fail "could not press Clear All"
drive click "$window" install || fail "could not press INSTALL FILES with nothing ticked"
read -r box box_title < <(drive dialog 30 Warning) || fail "no warning with no terminal ticked"
drive answer "$box" ok || fail "could not close the warning"
missing_kit_file="$sandbox/program/$(basename "${kit[0]}")"
mv "$missing_kit_file" "$missing_kit_file.away"
drive click "$window" select-all || fail "could not press Select All"
drive click "$window" install || fail "could not press INSTALL FILES with a kit file missing"
read -r box box_title < <(drive dialog 30 "Missing Files") || fail "no Missing Files box with a kit file missing"
drive answer "$box" ok || fail "could not close the Missing Files box"
mv "$missing_kit_file.away" "$missing_kit_file"
picker="$(drive opens "$window" add-folder)" || fail "Add Folder… opened no folder picker"
/usr/bin/python3 "$here/../e2e/close_window.py" "$picker" || fail "could not close the folder picker"
for _ in $(seq 100); do
  xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$picker" || break
  sleep 0.1
done
xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$picker" && fail "the folder picker did not close"
drive click "$window" second-tab || fail "could not open the File Settings tab"
sleep 0.5
drive context-menu "$window" || fail "a right click in a text box opened no context menu"
echo "wine checks: the warning, Missing Files, the folder picker and a text box's context menu opened"
close_program "$window"
check_planted "the window"
echo "wine checks: none of the DLLs planted beside the program was loaded (${planted%=n,b})"

# --- 3. At 150 % scaling: Wine takes the DPI from the registry at the start of a program.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >"$work/reg.log" 2>&1 ||
  { cat "$work/reg.log" >&2; fail "could not set Wine's DPI to 144"; }
start_program "$sandbox/program" "$sandbox/appdata"
window="$(drive window "$title" 60)" || fail "the program showed no window at DPI 144"
sleep 0.5
read -r _ top _ height < <(drive geometry "$window") || fail "could not read the window's geometry"
screen_height=1080
((top >= 0 && top + height <= screen_height)) ||
  fail "at DPI 144 the window (top $top, height $height) does not fit the screen's $screen_height pixels"
[[ -n "${WINE_CHECKS_DPI_SHOT:-}" ]] && import -window root "$WINE_CHECKS_DPI_SHOT"
drive click "$window" select-all || fail "could not press Select All at DPI 144"
drive click "$window" install || fail "could not find and press INSTALL FILES at DPI 144"
read -r box box_title < <(drive dialog 60 Success "Completed with Errors" Warning Error) ||
  fail "no result box after INSTALL FILES at DPI 144"
[[ "$box_title" == Success ]] || fail "INSTALL FILES at DPI 144 ended with the box '$box_title'"
drive answer "$box" ok || fail "could not close the result box at DPI 144"
for terminal in "$terminals"/*/; do
  [[ -f "$terminal/MQL5/${kit[0]}" ]] || fail "not installed at DPI 144: $terminal/MQL5/${kit[0]}"
done
echo "wine checks: at DPI 144 the window (${height} px high) fits the 1080 px screen; INSTALL FILES installed"
close_program "$window"
check_planted "the window at DPI 144"

# --- 4. --language ru opens the window in Russian (its title and its boxes), with Qt's own
# Russian embedded; the command line stays English with it.
start_program_with() {  # program folder, appdata folder, arguments...
  local folder="$1" appdata="$2"; shift 2
  (cd "$work" && exec wine cmd /c "set APPDATA=$(windows_path "$appdata")&& $(windows_path "$folder/VormalinManager.exe") $*" \
     >"$work/wine.log" 2>&1) &
  app_pid=$!
}
russian_title='Vormalin Manager (с поддержкой сброса)'
start_program_with "$sandbox/program" "$sandbox/appdata" --language ru
window="$(drive window "$russian_title" 60)" || fail "--language ru showed no window titled '$russian_title'"
sleep 0.5
drive click "$window" select-all || fail "could not press Select All in Russian"
drive click "$window" install || fail "could not press INSTALL FILES in Russian"
read -r box box_title < <(drive dialog 60 "Готово" "Завершено с ошибками" Success "Completed with Errors") ||
  fail "no result box after INSTALL FILES in Russian"
[[ "$box_title" == "Готово" ]] || fail "INSTALL FILES in Russian ended with the box '$box_title'"
drive answer "$box" ok || fail "could not close the Russian result box"
close_program "$window"
for language in en ru; do
  (cd "$work" && wine cmd /c "set APPDATA=$(windows_path "$sandbox/appdata")&& \
     $(windows_path "$sandbox/program/VormalinManager.exe") --language $language --list" \
     >"$work/list-$language.txt" 2>"$work/list-$language.err")
done
tr -d '\r' <"$work/list-en.txt" >"$work/list-en.lines"
tr -d '\r' <"$work/list-ru.txt" >"$work/list-ru.lines"
cmp -s "$work/list-en.lines" "$work/list-ru.lines" ||
  fail "--language ru --list is not the English list: $(cat "$work/list-ru.txt")"
grep -q "	Installed	" "$work/list-ru.txt" || fail "--language ru --list shows no English status: $(cat "$work/list-ru.txt")"
check_planted "the window in Russian"
echo "wine checks: --language ru opened the window in Russian (title, result box); --list stayed English"

# --- 5. A signed kit with one byte of a file changed (its size as signed): refused, no
# terminal touched.
if [[ -n "$sign_tool" ]]; then
  (cd "$work" && wine "$(windows_path "$sandbox/program/VormalinManager.exe")" --list --json 2>/dev/null) >"$work/signed.json"
  python3 -c 'import json,sys; s = json.load(open(sys.argv[1]))["kit"]["signature"]; assert s["state"] == "signed", s' \
    "$work/signed.json" || fail "the signed kit is not reported signed: $(cat "$work/signed.json")"
  changed_file="$sandbox/program/$(basename "${kit[0]}")"
  printf 'K' | dd of="$changed_file" bs=1 seek=0 conv=notrunc status=none
  before="$(find "$terminals" "${portables[@]}" -type f -printf '%p %s %T@\n' | sort; find "$terminals" -type f -exec md5sum {} + | sort)"
  start_program "$sandbox/program" "$sandbox/appdata"
  window="$(drive window "$title" 60)" || fail "the program showed no window with a changed kit file"
  sleep 0.5
  drive click "$window" select-all || fail "could not press Select All with a changed kit file"
  drive click "$window" install || fail "could not press INSTALL FILES with a changed kit file"
  read -r box box_title < <(drive dialog 60 "Changed Kit Files" Success "Completed with Errors" Warning Error) ||
    fail "no box after INSTALL FILES with a changed kit file"
  [[ "$box_title" == "Changed Kit Files" ]] || fail "a changed kit file ended with the box '$box_title'"
  drive answer "$box" ok || fail "could not close the Changed Kit Files box"
  after="$(find "$terminals" "${portables[@]}" -type f -printf '%p %s %T@\n' | sort; find "$terminals" -type f -exec md5sum {} + | sort)"
  [[ "$after" == "$before" ]] || fail "a changed signed kit touched a terminal"
  close_program "$window"
  echo "wine checks: the signed kit installed; with one byte changed INSTALL FILES was refused (Changed Kit Files), no terminal touched"
fi
echo "wine checks: passed"
