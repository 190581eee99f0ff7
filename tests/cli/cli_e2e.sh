#!/usr/bin/env bash
# End-to-end check of the real program's command line: a copy of the executable in a
# temporary program folder with a kit and its installer_config.json, APPDATA at a temporary
# folder with terminals. It runs with no display at all (DISPLAY, WAYLAND_DISPLAY and
# QT_QPA_PLATFORM unset), so a window, or even a QApplication, would make it fail. Its log
# goes to the window's log file below a temporary XDG_DATA_HOME.
# With SCHEMA, the --json documents are checked against it with Debian's python3-jsonschema.
# Usage: cli_e2e.sh PROGRAM [SCHEMA]
set -uo pipefail
program="$1"
schema="${2:-}"

fail() { echo "cli e2e: FAILED: $*" >&2; exit 1; }

work="$(mktemp -d /tmp/installer-cli-e2e.XXXXXX)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/program" "$work/appdata"
cp "$program" "$work/program/"
exe="$work/program/$(basename "$program")"
terminals="$work/appdata/MetaQuotes/Terminal"

printf 'expert' >"$work/program/Core.ex5"
printf 'template' >"$work/program/chart.tpl"
write_config() {  # experts and templates as JSON arrays
  printf '{\n    "experts": %s,\n    "indicators": [],\n    "scripts": [],\n    "templates": %s\n}' "$1" "$2" \
    >"$work/program/installer_config.json"
}
write_config '["Core.ex5"]' '["chart.tpl"]'

# origin.txt as MetaTrader writes it: UTF-16 LE with its byte-order mark.
add_terminal() {
  mkdir -p "$terminals/$1/MQL5"
  { printf '\xff\xfe'; printf '%s' "C:\\Program Files\\$2" | iconv -f UTF-8 -t UTF-16LE; } >"$terminals/$1/origin.txt"
}
add_terminal AAAA "Alpha MT5"
add_terminal BBBB "Bäta MT5"

# Runs the program from another folder with no display; sets $out, $err and $status.
run() {
  (cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM APPDATA="$work/appdata" XDG_DATA_HOME="$work/data" \
     timeout 60 "$exe" "$@" >"$work/out" 2>"$work/err")
  status=$?
  out="$(cat "$work/out")"
  err="$(cat "$work/err")"
}
expect() {  # expect STATUS "expected stdout" "expected stderr" -- args...
  local want_status="$1" want_out="$2" want_err="$3"
  shift 4
  run "$@"
  [[ "$status" == "$want_status" ]] || fail "$* ended with $status, expected $want_status; stderr: $err"
  [[ "$out" == "$want_out" ]] || fail "$*: stdout was
$out
expected
$want_out"
  [[ "$err" == "$want_err" ]] || fail "$*: stderr was
$err
expected
$want_err"
}
name_of() { case "$1" in AAAA) echo "Alpha MT5" ;; BBBB) echo "Bäta MT5" ;; esac; }
# The terminals in the order the program scans them (the listing order of the folder).
run --list
mapfile -t order < <(cut -f1 <<<"$out")
[[ "${#order[@]}" == 2 ]] || fail "--list shows ${#order[@]} terminals, expected 2: $out"

expect 0 "Vormalin Manager $(sed -n 's/^project(VormalinManager VERSION \([0-9.]*\).*/\1/p' \
  "$(dirname "$0")/../../CMakeLists.txt")
Kit keys: none" "" -- --version
expect 0 "${order[0]}	Not installed	$(name_of "${order[0]}")	$terminals/${order[0]}
${order[1]}	Not installed	$(name_of "${order[1]}")	$terminals/${order[1]}" "" -- --list

# Install into one terminal named by its full path, then into all.
expect 0 "ok	BBBB	Bäta MT5
Installed successfully to 1 terminals." "" -- --install --terminal "$terminals/BBBB"
[[ "$(cat "$terminals/BBBB/MQL5/Experts/Core.ex5")" == expert ]] || fail "Core.ex5 was not installed"
[[ ! -e "$terminals/AAAA/MQL5/Experts" ]] || fail "a terminal not named was touched"
run --list
grep -qx "BBBB	Installed	Bäta MT5	$terminals/BBBB" <<<"$out" || fail "--list does not show BBBB installed: $out"
grep -qx "AAAA	Not installed	Alpha MT5	$terminals/AAAA" <<<"$out" || fail "--list does not show AAAA without the kit: $out"

expect 0 "ok	${order[0]}	$(name_of "${order[0]}")
ok	${order[1]}	$(name_of "${order[1]}")
Installed successfully to 2 terminals." "" -- --install --all

# A terminal that fails: a folder where its copy must go. The other is still served.
rm "$terminals/AAAA/MQL5/Profiles/Templates/chart.tpl"
mkdir "$terminals/AAAA/MQL5/Profiles/Templates/chart.tpl"
run --install --all
[[ "$status" == 1 ]] || fail "a failing terminal gave status $status, expected 1"
grep -q "^failed	AAAA	Alpha MT5	.*chart.tpl" <<<"$out" || fail "no failure line for AAAA: $out"
grep -qx "ok	BBBB	Bäta MT5" <<<"$out" || fail "BBBB was not served: $out"
[[ "$(tail -1 <<<"$out")" == "Installed successfully to 1 terminals." ]] || fail "wrong summary: $out"
rmdir "$terminals/AAAA/MQL5/Profiles/Templates/chart.tpl"

# A kit file that is a link to another file of the machine, or a FIFO, is refused at once in
# every terminal (never followed, never waited on); the terminals keep what they had.
printf 'not for terminals' >"$work/secret"
mv "$work/program/Core.ex5" "$work/Core.ex5.kept"
for kind in link fifo; do
  if [[ "$kind" == link ]]; then ln -s "$work/secret" "$work/program/Core.ex5"; else mkfifo "$work/program/Core.ex5"; fi
  run --install --all --force
  [[ "$status" == 1 ]] || fail "a kit file that is a $kind gave status $status: $out"
  [[ "$(grep -c "^failed	.*Not a regular file (a folder, a pipe or a device): '$work/program/Core.ex5'" <<<"$out")" == 2 ]] ||
    fail "a kit file that is a $kind was not refused in both terminals: $out"
  for t in AAAA BBBB; do
    [[ "$(cat "$terminals/$t/MQL5/Experts/Core.ex5")" == expert ]] || fail "a kit file that is a $kind reached $t"
  done
  rm "$work/program/Core.ex5"
done
mv "$work/Core.ex5.kept" "$work/program/Core.ex5"

# Refusals: exit 2, the window's texts on stderr, nothing touched.
before="$(cd "$terminals" && find . -printf '%p %s %T@\n' | sort)"
expect 2 "" "VormalinManager: --install needs --all or --terminal NAME
Try 'VormalinManager --help'." -- --install
expect 2 "" "VormalinManager: unknown option '--bogus'
Try 'VormalinManager --help'." -- --list --bogus
# An option echoed back cannot move the cursor or break the line.
expect 2 "" "VormalinManager: unknown option '--bogus\\x1B[2K\\x0A'
Try 'VormalinManager --help'." -- --list $'--bogus\e[2K\n'
# Alone, too: an unknown option never opens the window (which would abort without a display).
for option in --bogus -help --LIST '/?'; do
  expect 2 "" "VormalinManager: unknown option '$option'
Try 'VormalinManager --help'." -- "$option"
done
expect 2 "" "Unknown terminal 'CCCC': --list shows the terminals found." -- --uninstall --terminal AAAA --terminal CCCC
write_config '["Core.ex5", "Gone.ex5"]' '["chart.tpl"]'
expect 2 "" "Files not found:
Gone.ex5
Looked in: $work/program" -- --install --all
write_config '["Core.ex5", "../up.ex5"]' '["chart.tpl"]'
expect 2 "" "These entries are not file names inside the program folder:
../up.ex5" -- --uninstall --all
[[ "$(cd "$terminals" && find . -printf '%p %s %T@\n' | sort)" == "$before" ]] || fail "a refused command touched a terminal"

# Uninstall asks nothing.
write_config '["Core.ex5"]' '["chart.tpl"]'
expect 0 "ok	BBBB	Bäta MT5
Deleted files from 1 terminals." "" -- --uninstall --terminal BBBB
[[ ! -e "$terminals/BBBB/MQL5/Experts/Core.ex5" ]] || fail "Core.ex5 was not removed"

# A broken-off install whose journal cannot be trusted: Interrupted with the reason, and
# the install refuses that terminal with the same words, touching nothing.
printf '{"format": 2, "steps": [' >"$terminals/AAAA/.vormalin-install.journal"
reason="The journal of an interrupted install was not used, it is damaged (not a JSON object): '$terminals/AAAA/.vormalin-install.journal'. The earlier copies it set aside, if any, are the hidden files named '.<file name>.<number>.part' beside their places in MQL5\\Experts, MQL5\\Indicators, MQL5\\Scripts and MQL5\\Profiles\\Templates. Put back or delete them as you need, then delete the journal to use this terminal again."
run --list
grep -qxF "AAAA	Interrupted	Alpha MT5	$terminals/AAAA	$reason" <<<"$out" || fail "--list does not show AAAA Interrupted: $out"
# Every entry, and each file's size and time (a folder's time moves with the lock file).
files_now() { (cd "$terminals" && find . \( -type f -printf '%p %s %T@\n' \) -o -printf '%p\n' | sort); }
before="$(files_now)"
run --install --terminal AAAA
[[ "$status" == 1 && "$out" == "failed	AAAA	Alpha MT5	$reason"* ]] || fail "install into AAAA: $status $out"
[[ "$(files_now)" == "$before" ]] || fail "a refused journal's terminal was touched"
rm "$terminals/AAAA/.vormalin-install.journal"

# A folder added from a script, gone later: reported apart, not a failure of --all, and
# taken off the list again by its path.
mkdir -p "$work/outside/Portable MT5/MQL5"
expect 0 "Added to the list as 'Portable MT5': $work/outside/Portable MT5" "" -- --add-folder "$work/outside/Portable MT5"
run --list
grep -qx "Portable MT5	Not installed	Portable MT5	$work/outside/Portable MT5" <<<"$out" || fail "--list lacks the added folder: $out"
rm -rf "$work/outside/Portable MT5/MQL5"
run --install --all
[[ "$status" == 0 ]] || fail "a stale added folder failed --install --all: $status $out $err"
grep -q "^not found	Portable MT5	Portable MT5	There is no MQL5 folder" <<<"$out" || fail "no not-found line: $out"
[[ "$(tail -1 <<<"$out")" == "Not found: 1 terminals." ]] || fail "no not-found count: $out"
[[ ! -e "$work/outside/Portable MT5/MQL5" ]] || fail "the install made the gone folder anew"
expect 0 "Removed from the list (its files were not touched): $work/outside/Portable MT5" "" -- --remove-folder "$work/outside/Portable MT5"
# --json: one ASCII document on standard output and nothing on standard error; a second
# install writes nothing and says so; --check touches nothing.
run --uninstall --all  # the terminals start empty again
documents=()
json_run() {  # STATUS args...: runs with --json, keeps the document
  local want="$1"
  shift
  run "$@" --json
  [[ "$status" == "$want" ]] || fail "$* --json ended with $status, expected $want: $out $err"
  [[ -z "$err" ]] || fail "$* --json wrote to standard error: $err"
  LC_ALL=C grep -q '[^ -~]' <<<"$out" && fail "$* --json printed more than ASCII: $out"
  documents+=("$work/document${#documents[@]}.json")
  printf '%s\n' "$out" >"${documents[-1]}"
}
json_run 0 --list
grep -qF '"name": "B\u00e4ta MT5"' <<<"$out" || fail "--list --json does not escape the broker's name: $out"
json_run 0 --install --all
grep -qF '"changed": 2,' <<<"$out" || fail "the first install did not change both terminals: $out"
before="$(files_now)"
sleep 1
json_run 0 --install --all
grep -qF '"unchanged": 2' <<<"$out" || fail "the second install was not unchanged: $out"
[[ "$(files_now)" == "$before" ]] || fail "the second install wrote to a terminal"
json_run 0 --uninstall --all --check
grep -qF '"changed": 2,' <<<"$out" || fail "the check of an uninstall foresaw no change: $out"
[[ "$(files_now)" == "$before" ]] || fail "--check wrote to a terminal"
json_run 2 --install
grep -qF '"code": "usage"' <<<"$out" || fail "a usage error gave no error document: $out"

# Names cannot forge the output: folder names with a tab, a line feed and stray bytes, and
# origin.txt names with terminal controls, each keep one line, print apart from each other,
# and bring no control byte to standard output.
add_forged() {  # FOLDER ORIGIN-BYTES: an origin.txt with any bytes of UTF-16 LE
  mkdir -p "$terminals/$1/MQL5"
  { printf '\xff\xfe'; printf "C:\\\\Brokers\\\\$2" | iconv -f UTF-8 -t UTF-16LE; } >"$terminals/$1/origin.txt"
}
add_forged $'Tab\tID' 'Clear\x1b[1A\x1b[2KInstalled'
add_forged 'Tab ID' 'Nul\x01Vt\x0bFf\x0cEnd'
add_forged $'Line\nFeed' 'Nel\xc2\x85Ls\xe2\x80\xa8Rlo\xe2\x80\xaeEnd'
add_forged $'Bad\xff' 'Stray one'
add_forged $'Bad\xfe' 'Stray two'
run --list
[[ "$status" == 0 ]] || fail "--list with forged names ended with $status: $err"
[[ "$(wc -l <"$work/out")" == 7 ]] || fail "--list with forged names printed $(wc -l <"$work/out") lines, expected 7: $out"
[[ "$(sort -u "$work/out" | wc -l)" == 7 ]] || fail "--list printed two terminals alike: $out"
LC_ALL=C grep -qP '[\x00-\x08\x0b-\x1f\x7f]|\xc2[\x80-\x9f]|\xe2\x80[\xa8\xa9\xaa-\xae]' "$work/out" &&
  fail "--list let a control character through: $(od -c "$work/out" | head -20)"
for shown in 'Tab\x09ID	' 'Tab ID	' 'Line\x0AFeed	' 'Bad\xFF	' 'Bad\xFE	' 'Clear\x1B[1A\x1B[2KInstalled' 'Nel\u0085Ls\u2028Rlo\u202EEnd'; do
  grep -qF "$shown" "$work/out" || fail "--list does not show '$shown': $out"
done
json_run 0 --list
[[ "$(grep -c '"path_bytes"' <<<"$out")" == 2 ]] || fail "--list --json gives no path_bytes to the two names that are not UTF-8: $out"
grep -qF "$(printf '%s' "$terminals/Bad" | od -An -tx1 | tr -d ' \n')ff\"" <<<"$out" || fail "path_bytes of Bad\\xff is not its bytes: $out"
rm -rf "$terminals"/Tab* "$terminals"/Line* "$terminals"/Bad*
if [[ -n "$schema" ]]; then
  /usr/bin/python3 "$(dirname "$0")/validate_json.py" "$schema" "${documents[@]}" >"$work/validation" ||
    fail "the --json documents do not meet the schema: $(cat "$work/validation")"
fi

# No terminal at all.
rm -rf "$terminals"
expect 2 "" "No MT5 Terminals found." -- --install --all

# A FIFO at the log's name holds no command (nothing waits for a reader), and is left as it is.
log="$work/data/Vormalin/Vormalin Manager/VormalinManager.log"
mv "$log" "$work/log.kept"
mkfifo "$log"
run --install --all
[[ "$status" == 2 && -p "$log" ]] || fail "a FIFO at the log's name: status $status, $err"
rm "$log"
mv "$work/log.kept" "$log"

# The program folder's name in the words on why installer_config.json was not used (here a
# FIFO, never waited on) is escaped like any other name.
odd="$work/"$'pro\e[2Kg\nram'
mkdir "$odd" && cp "$exe" "$odd/" && mkfifo "$odd/installer_config.json"
(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM APPDATA="$work/appdata" XDG_DATA_HOME="$work/data" \
   timeout 60 "$odd/$(basename "$exe")" --list >"$work/out" 2>"$work/err")
[[ "$?" == 0 && "$(cat "$work/err")" == "installer_config.json was not used, the built-in lists are in use until the next save: Not a regular file (a folder, a pipe or a device): '$work/pro\x1B[2Kg\x0Aram/installer_config.json'" ]] ||
  fail "the program folder's name was not escaped: $(od -c "$work/err" | head)"
rm -rf "$odd"

run --help
[[ "$status" == 0 && "$out" == Usage:* ]] || fail "--help: status $status, output $out"
help="$out"
run -h
[[ "$status" == 0 && "$out" == "$help" ]] || fail "-h: status $status, output $out"

# Every failure above left a line in the window's log, after the command that met it.
[[ -f "$log" ]] || fail "the failures were not logged to $log"
for line in "VormalinManager --install --all: Error at Alpha MT5: .*chart.tpl'" \
            "VormalinManager --list --bogus: VormalinManager: unknown option '--bogus' Try 'VormalinManager --help'." \
            "VormalinManager /\\?: VormalinManager: unknown option '/\\?' Try 'VormalinManager --help'." \
            "VormalinManager --install --all: Files not found: Gone.ex5 Looked in: $work/program" \
            "VormalinManager --install --terminal AAAA: Error at Alpha MT5: The journal of an interrupted install was not used, .*" \
            "VormalinManager --install --json: VormalinManager: --install needs --all or --terminal NAME .*" \
            "VormalinManager --install --all: No MT5 Terminals found."; do
  grep -qE "^[0-9-]{10} [0-9:]{8} $line\$" "$log" || fail "no log line '$line' in: $(cat "$log")"
done
[[ "$(wc -l <"$log")" == 19 ]] || fail "expected 19 failures in the log, found: $(cat "$log")"
echo "cli e2e: passed"
