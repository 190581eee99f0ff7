#!/usr/bin/env bash
# The Ansible role of integrations/ansible run for real: the example playbook against local
# "hosts" (ansible_connection=local), each with its own sandbox (program folder, APPDATA with
# three terminals, HOME and XDG_DATA_HOME), served by the native program.
#   1. the Windows tasks pass --syntax-check, and ansible-lint where it is installed;
#   2. the first run reports changed and installs the kit; the second reports ok and writes
#      nothing (every file's bytes, size, modification and change time compared);
#   3. check mode changes nothing, also on a host without the bundle, and says changed;
#   4. a list of terminals serves those alone; state=absent removes the kit, then is ok;
#   5. a terminal that fails fails the play with its reason;
#   6. 50 hosts in one play with forks, every one served: the time against one host's (a
#      figure, no assertion).
# Usage: ansible_e2e.sh PROGRAM SOURCE_DIR [HOSTS]
set -uo pipefail
program="$1"
source_dir="$2"
fleet_size="${3:-50}"
forks="${VORMALIN_ANSIBLE_FORKS:-10}"

fail() { echo "ansible e2e: FAILED: $*" >&2; exit 1; }
command -v ansible-playbook >/dev/null || fail "ansible-playbook is missing: run scripts/install-deps.sh test"

work="$(mktemp -d /tmp/installer-ansible-e2e.XXXXXX)"
trap 'rm -rf "$work"' EXIT
playbook="$source_dir/integrations/ansible/site.yml"
export ANSIBLE_CONFIG="$work/ansible.cfg" ANSIBLE_LOCAL_TEMP="$work/tmp" ANSIBLE_REMOTE_TEMP="$work/tmp"
export ANSIBLE_NOCOLOR=1 ANSIBLE_FORCE_COLOR=0 ANSIBLE_PYTHON_INTERPRETER=/usr/bin/python3
cat >"$ANSIBLE_CONFIG" <<EOF
[defaults]
roles_path = $source_dir/integrations/ansible/roles
forks = $forks
host_key_checking = False
retry_files_enabled = False
interpreter_python = /usr/bin/python3

[connection]
pipelining = True
EOF

# ---------------------------------------------------------------------------------------
# 1. Syntax check of the whole role, Windows tasks included, and ansible-lint.
(cd "$source_dir/integrations/ansible" &&
   ansible-playbook --syntax-check -i inventory.example.yml site.yml >"$work/syntax" 2>&1) ||
  fail "syntax check: $(cat "$work/syntax")"
if command -v ansible-lint >/dev/null; then
  (cd "$source_dir/integrations/ansible" && HOME="$work" ansible-lint --offline >"$work/lint" 2>&1) ||
    fail "ansible-lint: $(cat "$work/lint")"
  echo "ansible e2e: syntax check and ansible-lint passed"
else
  echo "ansible e2e: syntax check passed (no ansible-lint installed)"
fi

# ---------------------------------------------------------------------------------------
# The bundle on the "controller": the demo kit of the sandbox and a stripped copy of the program.
bash "$source_dir/scripts/make-sandbox.sh" "$program" "$work/seed" >/dev/null
bundle="$work/bundle"
mv "$work/seed/program" "$bundle"
strip --strip-debug "$bundle/$(basename "$program")"
ids=(D0E8209F77C8CF37AD8BF550E51FF075 5A2F0C61B83D4E97A1C6E2B7F9043D18 9C1B7E44F0A65D2383E9B16C74D2A5F0)
kit_count="$(find "$bundle" -name '*.ex5' -o -name '*.tpl' | wc -l)"

# Host N: its own program folder, APPDATA with the three demo terminals, HOME and XDG_DATA_HOME.
host_dir() { echo "$work/hosts/h$1"; }
make_host() {
  local dir
  dir="$(host_dir "$1")"
  mkdir -p "$dir/home" "$dir/data"
  cp -a "$work/seed/appdata" "$dir/appdata"
}
inventory() {  # FIRST LAST: hosts hFIRST..hLAST
  echo "vormalin_hosts:"
  echo "  hosts:"
  for ((n = $1; n <= $2; n++)); do
    local dir
    dir="$(host_dir "$n")"
    cat <<EOF
    h$n:
      ansible_connection: local
      vormalin_kit_linux_runner: native
      vormalin_kit_dest: $dir/program
      vormalin_kit_environment:
        APPDATA: $dir/appdata
        HOME: $dir/home
        XDG_DATA_HOME: $dir/data
EOF
  done
}
play() {  # INVENTORY_FILE [ansible-playbook arguments...]: sets $status, $log
  local inventory_file="$1"
  shift
  log="$work/play.log"
  ansible-playbook -i "$inventory_file" "$playbook" -e "vormalin_kit_bundle=$bundle" "$@" >"$log" 2>&1
  status=$?
}
recap() { grep -E "^h$1 +:" "$log" | tr -s ' '; }  # the host's PLAY RECAP line
expect_recap() {  # HOST PATTERN
  recap "$1" | grep -qE "$2" || fail "recap of h$1 is '$(recap "$1")', expected /$2/; $(tail -40 "$log")"
}
terminal_dir() { echo "$(host_dir "$1")/appdata/MetaQuotes/Terminal/$2"; }
kit_files_in() { find "$(terminal_dir "$1" "$2")/MQL5" -type f \( -name '*.ex5' -o -name '*.tpl' \) 2>/dev/null | wc -l; }
# Every file of a host's terminals: bytes, size, modification and change time, mode. The
# folders' times are left out: the lock file, made and removed, moves them.
files_of() {
  (cd "$(host_dir "$1")/appdata" && find . -type f -printf '%p %s %T@ %C@ %m\n' | sort &&
     find . -type f -print0 | sort -z | xargs -0 -r md5sum)
}

# ---------------------------------------------------------------------------------------
# 2. One host: the first run changes, the second is ok and writes nothing.
make_host 1
inventory 1 1 >"$work/one.yml"
play "$work/one.yml"
[[ "$status" == 0 ]] || fail "first run ended with $status: $(tail -40 "$log")"
expect_recap 1 "changed=[1-9].* failed=0"
first_recap="$(recap 1)"
for id in "${ids[@]}"; do
  [[ "$(kit_files_in 1 "$id")" == "$kit_count" ]] || fail "terminal $id holds $(kit_files_in 1 "$id") kit files, not $kit_count"
done
cmp -s "$bundle/installer_config.json" "$(host_dir 1)/program/installer_config.json" || fail "the bundle was not copied"
before="$(files_of 1)"
sleep 1  # so that any write would show in the times
play "$work/one.yml"
[[ "$status" == 0 ]] || fail "second run ended with $status: $(tail -40 "$log")"
expect_recap 1 "changed=0 .*failed=0"
second_recap="$(recap 1)"
[[ "$(files_of 1)" == "$before" ]] || fail "the second run wrote to a terminal: $(diff <(echo "$before") <(files_of 1))"
echo "ansible e2e: first run:  $first_recap"
echo "ansible e2e: second run: $second_recap"

# ---------------------------------------------------------------------------------------
# 3. Check mode: a changed file is reported and left as it is; a host without the bundle too.
victim="$(terminal_dir 1 "${ids[0]}")/MQL5/Experts/Vormalin_Core.ex5"
printf 'edited by hand' >"$victim"
before="$(files_of 1)"
play "$work/one.yml" --check
[[ "$status" == 0 ]] || fail "check mode ended with $status: $(tail -40 "$log")"
expect_recap 1 "changed=1 .*failed=0"
[[ "$(files_of 1)" == "$before" ]] || fail "check mode wrote to a terminal"
[[ ! -e "$(terminal_dir 1 "${ids[0]}")/.vormalin-install.lock" ]] || fail "check mode left a lock file"
make_host 2
inventory 2 2 >"$work/two.yml"
before_two="$(files_of 2)"
play "$work/two.yml" --check
[[ "$status" == 0 ]] || fail "check mode on a fresh host ended with $status: $(tail -40 "$log")"
expect_recap 2 "changed=[1-9].* failed=0"
[[ ! -e "$(host_dir 2)/program" && "$(files_of 2)" == "$before_two" ]] || fail "check mode on a fresh host changed it"
play "$work/one.yml"
expect_recap 1 "changed=1 .*failed=0"
[[ "$(cat "$victim")" != "edited by hand" ]] || fail "the real run did not put the kit file back"

# ---------------------------------------------------------------------------------------
# 4. Named terminals alone; then state=absent removes the kit, and again is ok.
play "$work/two.yml" -e "{\"vormalin_kit_terminals\": [\"${ids[1]}\", \"Northwind Markets MT5 Terminal\"]}"
[[ "$status" == 0 ]] || fail "a run for two terminals ended with $status: $(tail -40 "$log")"
[[ "$(kit_files_in 2 "${ids[0]}")" == "$kit_count" && "$(kit_files_in 2 "${ids[1]}")" == "$kit_count" &&
   "$(kit_files_in 2 "${ids[2]}")" == 0 ]] || fail "the terminals named were not the ones served"
play "$work/one.yml" -e vormalin_kit_state=absent
[[ "$status" == 0 ]] || fail "state=absent ended with $status: $(tail -40 "$log")"
expect_recap 1 "changed=1 .*failed=0"
for id in "${ids[@]}"; do
  [[ "$(kit_files_in 1 "$id")" == 0 ]] || fail "state=absent left kit files in $id"
done
play "$work/one.yml" -e vormalin_kit_state=absent
expect_recap 1 "changed=0 .*failed=0"

# ---------------------------------------------------------------------------------------
# 5. A terminal that fails fails the play, with its reason; the others are served.
blocked="$(terminal_dir 1 "${ids[1]}")/MQL5/Indicators/Signal_Meter_Full.ex5"
mkdir -p "$blocked/in the way"
play "$work/one.yml"
[[ "$status" != 0 ]] || fail "a failing terminal did not fail the play"
expect_recap 1 "failed=1"
grep -q "1 of 3 terminals failed: Bluewater FX MetaTrader 5 \[${ids[1]}\]: is_a_folder: .*$blocked" "$log" ||
  fail "the failure does not name the terminal and its reason: $(grep -i fatal -A3 "$log")"
[[ "$(kit_files_in 1 "${ids[0]}")" == "$kit_count" ]] || fail "the other terminals were not served"
rm -rf "$blocked"
echo "ansible e2e: a failing terminal fails the play: $(grep -o '1 of 3 terminals failed: [^"]*is_a_folder' "$log" | head -1)"

# ---------------------------------------------------------------------------------------
# 6. The fleet: every host its own sandbox, all in one play. One fresh host first, alone.
first=10
last=$((first + fleet_size - 1))
for ((n = first; n <= last + 1; n++)); do make_host "$n"; done
inventory $((last + 1)) $((last + 1)) >"$work/single.yml"
inventory "$first" "$last" >"$work/fleet.yml"
seconds() { date +%s.%N; }
since() { awk -v start="$1" -v now="$(seconds)" 'BEGIN { printf "%.1f", now - start }'; }
start="$(seconds)"
play "$work/single.yml"
single="$(since "$start")"
[[ "$status" == 0 ]] || fail "the single host ended with $status: $(tail -40 "$log")"
start="$(seconds)"
play "$work/fleet.yml"
fleet="$(since "$start")"
[[ "$status" == 0 ]] || fail "the fleet ended with $status: $(tail -60 "$log")"
served="$(grep -cE "^h[0-9]+ +:.* changed=[1-9].* failed=0" "$log")"
[[ "$served" == "$fleet_size" ]] || fail "$served of $fleet_size hosts were served: $(grep -A60 'PLAY RECAP' "$log")"
for ((n = first; n <= last; n++)); do
  for id in "${ids[@]}"; do
    [[ "$(kit_files_in "$n" "$id")" == "$kit_count" ]] || fail "h$n's terminal $id lacks the kit"
  done
done
echo "ansible e2e: one host $single s; $fleet_size hosts with $forks forks $fleet s" \
  "($(awk -v a="$fleet" -v b="$single" 'BEGIN { printf "%.1f", a / b }') times one host)"
echo "ansible e2e: passed"
