#!/usr/bin/env bash
# The Ansible role of integrations/ansible run for real over SSH: local accounts made for
# the test, each a "host" with its own home (the bundle's destination, APPDATA with the three
# demo terminals, XDG_DATA_HOME), reached through an sshd of the test's own on 127.0.0.1 with
# key logins, and served by the native program as that account (one host as another account,
# the trader's, through sudo: vormalin_kit_user).
#   1. the Windows tasks pass --syntax-check, and ansible-lint where it is installed;
#   2. the first play changes (the kit files the served account's), the second reports changed=0 and touches no file (bytes, size,
#      modification and change time compared);
#   3. check mode before and after a bundle update previews per terminal what would change
#      and which host would fail, with --diff, and changes nothing on disk;
#   4. the real run after the update: the failing host fails alone with its reason, an
#      unreachable host leaves the others served, a tampered bundle file and a stale file in
#      a host's destination are mended before the program runs;
#   5. selection by id, by name and by a bare string (one name, never its characters), a
#      value that is no selection stopping before anything runs; state=absent;
#   6. given a program that trusts a key and that key: a signed bundle installs and its
#      signature is told; with one byte of a kit file changed on the controller (so the
#      host's copy matches the controller's) the program refuses it and the host fails with
#      no terminal touched.
# Everything the test made (accounts, sshd, files) goes when it ends, also on a failure.
# The 50-host fleet is a benchmark run by hand: bench/ansible_fleet.sh.
# Usage: ansible_e2e.sh PROGRAM SOURCE_DIR [KEYED_PROGRAM SIGN_TOOL KEY_DIR]
set -uo pipefail
program="$1"
source_dir="$2"
keyed_program="${3:-}"
sign_tool="${4:-}"
key_dir="${5:-}"

fail() {
  echo "ansible e2e: FAILED: $*" >&2
  # The plays' logs, for a look afterwards.
  [[ -n "${VORMALIN_E2E_LOGS:-}" ]] && mkdir -p "$VORMALIN_E2E_LOGS" && cp "$work"/play-*.log "$VORMALIN_E2E_LOGS"/ 2>/dev/null
  exit 1
}
command -v ansible-playbook >/dev/null || fail "ansible-playbook is missing: run scripts/install-deps.sh test"
[[ -x /usr/sbin/sshd ]] || fail "sshd is missing: run scripts/install-deps.sh test (openssh-server)"
[[ "$(id -u)" == 0 ]] || { echo "ansible e2e: skipped (needs root to make the test's accounts)"; exit 77; }

work="$(mktemp -d /tmp/installer-ansible-e2e.XXXXXX)"
chmod 755 "$work"
accounts=()
sshd_pid_file="$work/sshd.pid"
sudoers="/etc/sudoers.d/vormalin-ansible-e2e-$$"
clean_up() {
  rm -f "$sudoers" "$sudoers.new"
  if [[ -s "$sshd_pid_file" ]]; then kill "$(cat "$sshd_pid_file")" 2>/dev/null; fi
  for account in "${accounts[@]}"; do
    # Whatever the test's plays left running as the account (none, as a rule), by its ids.
    ps -o pid= -u "$account" 2>/dev/null | xargs -r kill -KILL 2>/dev/null
    userdel "$account" 2>/dev/null
  done
  rm -rf "$work"
}
trap clean_up EXIT
started="$(date +%s)"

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
# The bundle on the controller: the demo kit and a stripped copy of the program.
bash "$source_dir/scripts/make-sandbox.sh" "$program" "$work/seed" >/dev/null
bundle="$work/bundle"
mv "$work/seed/program" "$bundle"
strip --strip-debug "$bundle/$(basename "$program")"
chmod -R a+rX "$bundle" "$work/seed"
ids=(D0E8209F77C8CF37AD8BF550E51FF075 5A2F0C61B83D4E97A1C6E2B7F9043D18 9C1B7E44F0A65D2383E9B16C74D2A5F0)
kit_count="$(find "$bundle" -name '*.ex5' -o -name '*.tpl' | wc -l)"

# The accounts: h1..h5, each with its home below the test's folder and a key to log in with;
# h5 serves the terminals of a sixth account, the trader's, through sudo (become).
ssh-keygen -q -t ed25519 -N '' -C ansible-e2e -f "$work/client_key" || fail "no client key"
ssh-keygen -q -t ed25519 -N '' -C ansible-e2e-host -f "$work/host_key" || fail "no host key"
prefix="vke$(printf '%05d' $(($$ % 100000)))"
hosts=(1 2 3 4 5)
account() { echo "${prefix}h$1"; }
home_of() { echo "$work/homes/h$1"; }
terminals_of() { if [[ "$1" == 5 ]]; then echo 6; else echo "$1"; fi; }  # whose terminals a host serves
mkdir -p "$work/homes"
for n in "${hosts[@]}" 6; do
  name="$(account "$n")"
  home="$(home_of "$n")"
  useradd -M -d "$home" -s /bin/sh -U "$name" || fail "cannot make the account $name"
  accounts+=("$name")
  usermod -p '*' "$name"  # no password, yet not locked: UsePAM no lets a key in
  mkdir -p -m 700 "$home/.ssh"
  install -m 600 "$work/client_key.pub" "$home/.ssh/authorized_keys"
  mkdir -p "$home/data"
  cp -a "$work/seed/appdata" "$home/appdata"
  chown -R "$name:$name" "$home"
  chmod 755 "$home"
done
rm -rf "$(home_of 5)/appdata"
printf '%s ALL=(%s) NOPASSWD: ALL\n' "$(account 5)" "$(account 6)" >"$sudoers.new"
chmod 440 "$sudoers.new"
visudo -cqf "$sudoers.new" || fail "the sudo rule for h5 is refused"
mv "$sudoers.new" "$sudoers"

# The sshd of the test's own: a free port on 127.0.0.1, its own host key and pid file.
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
closed_port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
[[ -d /run/sshd ]] || mkdir -p -m 755 /run/sshd
cat >"$work/sshd_config" <<EOF
Port $port
ListenAddress 127.0.0.1
HostKey $work/host_key
PidFile $sshd_pid_file
AuthorizedKeysFile .ssh/authorized_keys
PubkeyAuthentication yes
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
StrictModes yes
AllowUsers ${accounts[*]}
MaxStartups 50:30:100
Subsystem sftp internal-sftp
EOF
/usr/sbin/sshd -D -f "$work/sshd_config" -E "$work/sshd.log" &
for _ in $(seq 50); do
  [[ -s "$sshd_pid_file" ]] && python3 -c "import socket; socket.create_connection(('127.0.0.1', $port), 1)" 2>/dev/null && break
  sleep 0.1
done
[[ -s "$sshd_pid_file" ]] || fail "sshd did not start: $(cat "$work/sshd.log")"

playbook="$source_dir/integrations/ansible/site.yml"
export ANSIBLE_CONFIG="$work/ansible.cfg" ANSIBLE_LOCAL_TEMP="$work/tmp"
export ANSIBLE_NOCOLOR=1 ANSIBLE_FORCE_COLOR=0 ANSIBLE_PYTHON_INTERPRETER=/usr/bin/python3
cat >"$ANSIBLE_CONFIG" <<EOF
[defaults]
roles_path = $source_dir/integrations/ansible/roles
forks = 10
retry_files_enabled = False
interpreter_python = /usr/bin/python3
timeout = 10

[ssh_connection]
pipelining = True
ssh_args = -o ControlMaster=auto -o ControlPersist=no -o UserKnownHostsFile=$work/known_hosts -o StrictHostKeyChecking=accept-new -o BatchMode=yes
control_path_dir = $work/cp
EOF

host_entry() {  # N [PORT]
  local home terminals_home
  home="$(home_of "$1")"
  terminals_home="$(home_of "$(terminals_of "$1")")"
  cat <<EOF
    h$1:
      ansible_host: 127.0.0.1
      ansible_port: ${2:-$port}
      ansible_user: $(account "$1")
      ansible_ssh_private_key_file: $work/client_key
      vormalin_kit_linux_runner: native
      vormalin_kit_dest: $home/vormalin/kit
      vormalin_kit_environment:
        APPDATA: $terminals_home/appdata
        XDG_DATA_HOME: $terminals_home/data
EOF
  [[ "$(terminals_of "$1")" == "$1" ]] || echo "      vormalin_kit_user: $(account "$(terminals_of "$1")")"
}
{
  echo "vormalin_hosts:"
  echo "  hosts:"
  for n in "${hosts[@]}"; do host_entry "$n"; done
} >"$work/hosts.yml"
{ cat "$work/hosts.yml"; host_entry 9 "$closed_port"; } >"$work/with_unreachable.yml"

plays=()
play() {  # [ansible-playbook arguments...]: sets $status, $log; notes the recap and the time
  log="$work/play.log"
  local begin end
  begin="$(date +%s.%N)"
  ansible-playbook -i "$work/hosts.yml" "$playbook" -e "vormalin_kit_bundle=$bundle" "$@" >"$log" 2>&1
  status=$?
  end="$(date +%s.%N)"
  cp "$log" "$work/play-$((${#plays[@]} + 1)).log"
  plays+=("$(awk -v a="$begin" -v b="$end" 'BEGIN { printf "%5.1f s", b - a }') ansible-playbook $* ->$(
    grep -E '^h[0-9]+ +:' "$log" | tr -s ' ' | sed 's/^/ | /' | tr -d '\n')")
}
recap() { grep -E "^h$1 +:" "$log" | tr -s ' '; }  # the host's PLAY RECAP line
expect_recap() {  # HOST PATTERN
  recap "$1" | grep -qE "$2" || fail "recap of h$1 is '$(recap "$1")', expected /$2/; $(tail -60 "$log")"
}
expect_log() {  # PATTERN WHAT
  grep -qE -- "$1" "$log" || fail "$2: /$1/ not in the output: $(tail -80 "$log")"
}
terminal_dir() { echo "$(home_of "$(terminals_of "$1")")/appdata/MetaQuotes/Terminal/$2"; }
kit_files_in() { find "$(terminal_dir "$1" "$2")/MQL5" -type f \( -name '*.ex5' -o -name '*.tpl' \) 2>/dev/null | wc -l; }
# Every file of a host's terminals and its destination: bytes, size, modification and change
# time, mode. The folders' times are left out: the lock file, made and removed, moves them.
files_of() {
  local places=("$(home_of "$(terminals_of "$1")")/appdata" "$(home_of "$1")/vormalin")
  find "${places[@]}" -type f -printf '%p %s %T@ %C@ %m\n' 2>/dev/null | sort
  find "${places[@]}" -type f -print0 2>/dev/null | sort -z | xargs -0 -r md5sum
}
all_files() { for n in "${hosts[@]}"; do files_of "$n"; done; }
no_staged_bundle() {
  for n in "${hosts[@]}"; do [[ ! -e "$(home_of "$n")/vormalin/kit.check" ]] || fail "check mode left h$n's staged bundle"; done
}

# ---------------------------------------------------------------------------------------
# 2. The first play changes every host; the second changes nothing and touches no file.
play
[[ "$status" == 0 ]] || fail "first play ended with $status: $(tail -60 "$log")"
for n in "${hosts[@]}"; do
  expect_recap "$n" "changed=[1-9].* unreachable=0 failed=0"
  for id in "${ids[@]}"; do
    [[ "$(kit_files_in "$n" "$id")" == "$kit_count" ]] || fail "h$n's terminal $id holds $(kit_files_in "$n" "$id") kit files"
    [[ "$(stat -c %U "$(terminal_dir "$n" "$id")/MQL5/Experts/Vormalin_Core.ex5")" == "$(account "$(terminals_of "$n")")" ]] ||
      fail "h$n's kit files are not the served account's"
  done
done
expect_log "Bluewater FX MetaTrader 5 \[${ids[1]}\]: changed; added MQL5/Experts/Vormalin_Core.ex5, " \
  "the normal output does not say per terminal what changed"
before="$(all_files)"
sleep 1  # so that any write would show in the times
play
[[ "$status" == 0 ]] || fail "second play ended with $status: $(tail -60 "$log")"
for n in "${hosts[@]}"; do expect_recap "$n" "changed=0 .*failed=0"; done
[[ "$(all_files)" == "$before" ]] || fail "the second play wrote to a host: $(diff <(echo "$before") <(all_files))"
expect_log "\[${ids[0]}\]: unchanged\"" "the second play does not say the terminals are unchanged"

# ---------------------------------------------------------------------------------------
# 3. Check mode, before and after a bundle update: a preview, and nothing changes on disk.
play --check --diff
[[ "$status" == 0 ]] || fail "check mode ended with $status: $(tail -60 "$log")"
for n in "${hosts[@]}"; do expect_recap "$n" "changed=0 .*failed=0"; done
[[ "$(all_files)" == "$before" ]] || fail "check mode wrote to a host"
no_staged_bundle

# The vendor's update: a new Vormalin_Core.ex5. On h2 a folder stands where one kit file goes.
printf 'Vormalin Core, version 2\n' >"$bundle/Vormalin_Core.ex5"
blocked="$(terminal_dir 2 "${ids[1]}")/MQL5/Indicators/Signal_Meter_Full.ex5"
rm -f "$blocked" && mkdir -p "$blocked/in the way" && chown -R "$(account 2):$(account 2)" "$blocked"
before="$(all_files)"
sleep 1
play --check --diff
[[ "$status" != 0 ]] || fail "check mode does not foresee h2's failure"
expect_recap 1 "changed=[1-9].* failed=0"
expect_recap 2 "failed=1"
expect_log "h2.*1 of 3 terminals would fail: Bluewater FX MetaTrader 5 \[${ids[1]}\]: is_a_folder: .*Signal_Meter_Full.ex5" \
  "check mode does not name the would-be failure"
expect_log "Northwind Markets MT5 Terminal \[${ids[0]}\]: would be changed; replaced MQL5/Experts/Vormalin_Core.ex5\"" \
  "check mode does not say what would change per terminal"
expect_log "^\+.*\[${ids[2]}\]: MQL5/Experts/Vormalin_Core.ex5 \(the kit's copy\)" "--diff does not show the change"
[[ "$(all_files)" == "$before" ]] || fail "check mode after the update wrote to a host: $(diff <(echo "$before") <(all_files))"
no_staged_bundle

# ---------------------------------------------------------------------------------------
# 4. The real run: h2 fails alone, h9 cannot be reached; h3's bundle was tampered with and
#    h4's destination holds files nobody shipped.
printf 'not what the vendor shipped\n' >"$(home_of 3)/vormalin/kit/Chart_Sweep.ex5"
stale="$(home_of 4)/vormalin/kit/Old_Sweep.ex5"
printf 'an earlier kit file\n' >"$stale"
mkdir -p "$(home_of 4)/vormalin/kit/old folder" && touch "$(home_of 4)/vormalin/kit/old folder/x.tpl"
chown -R "$(account 3):$(account 3)" "$(home_of 3)/vormalin"
chown -R "$(account 4):$(account 4)" "$(home_of 4)/vormalin"
play --check -i "$work/with_unreachable.yml"
expect_log "h4.*item=Old_Sweep.ex5" "check mode does not name the stale file"
expect_log "h4.*item=old folder\)" "check mode does not name the stale folder"
[[ -e "$stale" ]] || fail "check mode removed a stale file"
expect_recap 9 "unreachable=1"
play -i "$work/with_unreachable.yml"
[[ "$status" != 0 ]] || fail "a failing and an unreachable host did not fail the play"
expect_recap 1 "changed=[1-9].* failed=0"
expect_recap 2 "failed=1"
expect_recap 3 "changed=[1-9].* failed=0"
expect_recap 4 "changed=[1-9].* failed=0"
expect_recap 9 "unreachable=1"
expect_log "h2.*1 of 3 terminals failed: Bluewater FX MetaTrader 5 \[${ids[1]}\]: is_a_folder: " "h2's failure has no reason"
for n in 1 3 4; do
  for id in "${ids[@]}"; do
    cmp -s "$bundle/Vormalin_Core.ex5" "$(terminal_dir "$n" "$id")/MQL5/Experts/Vormalin_Core.ex5" ||
      fail "h$n's terminal $id lacks the update"
  done
done
for id in "${ids[@]}"; do
  cmp -s "$bundle/Chart_Sweep.ex5" "$(terminal_dir 3 "$id")/MQL5/Scripts/Chart_Sweep.ex5" ||
    fail "h3's tampered bundle file reached a terminal"
done
[[ ! -e "$stale" && ! -e "$(home_of 4)/vormalin/kit/old folder" ]] || fail "the stale files stayed in h4's destination"
expect_log "h4.*item=Old_Sweep.ex5" "the real run does not name the stale file it removed"
rm -rf "$blocked"

# ---------------------------------------------------------------------------------------
# 5. Selection, and state=absent.
play -l h1 -e vormalin_kit_state=absent -e vormalin_kit_terminals=9AB
[[ "$status" != 0 ]] || fail "'9AB' selected something"
expect_log "Unknown terminal.*9AB" "'9AB' was not taken as one name"
[[ "$(kit_files_in 1 "${ids[0]}")$(kit_files_in 1 "${ids[1]}")$(kit_files_in 1 "${ids[2]}")" == "$kit_count$kit_count$kit_count" ]] ||
  fail "'9AB' removed the kit from a terminal"
play -l h1 -e '{"vormalin_kit_terminals": []}'
[[ "$status" != 0 ]] || fail "an empty list was taken"
expect_log "vormalin_kit_terminals must be" "an empty list does not stop the role"
play -l h1 -e '{"vormalin_kit_terminals": [12345678]}'
expect_log "quote ids in YAML" "a number in the list does not stop the role"
# A destination that is the account's home, and a bundle without its list: refused before
# anything is copied or removed.
before="$(all_files)"
play -l h1 -e "vormalin_kit_dest=$(home_of 1)/"
[[ "$status" != 0 ]] || fail "the home was taken as the destination"
expect_log "the root or an account's home" "the home as the destination is not refused with its reason"
mv "$bundle/installer_config.json" "$work/installer_config.json"
play -l h1
mv "$work/installer_config.json" "$bundle/installer_config.json"
[[ "$status" != 0 ]] || fail "a bundle without installer_config.json was served"
expect_log "No installer_config.json in the bundle folder" "a bundle without its list is not refused"
[[ "$(all_files)" == "$before" ]] || fail "a refused play changed a host"

play -l h1 -e vormalin_kit_state=absent -e "vormalin_kit_terminals=${ids[2]}"
[[ "$status" == 0 ]] || fail "a bare id ended with $status: $(tail -60 "$log")"
[[ "$(kit_files_in 1 "${ids[2]}")" == 0 && "$(kit_files_in 1 "${ids[0]}")" == "$kit_count" ]] || fail "a bare id served other terminals"
play -l h1 -e vormalin_kit_state=absent \
  -e "{\"vormalin_kit_terminals\": [\"${ids[1]:0:8}\", \"Northwind Markets MT5 Terminal\"]}"
[[ "$status" == 0 ]] || fail "an id and a name ended with $status: $(tail -60 "$log")"
for id in "${ids[@]}"; do [[ "$(kit_files_in 1 "$id")" == 0 ]] || fail "state=absent left kit files in h1's $id"; done
expect_log "\[${ids[1]}\]: changed; removed MQL5/Experts/Vormalin_Core.ex5" "the removal is not told"
play -l h1 -e vormalin_kit_state=absent
[[ "$status" == 0 ]] || fail "state=absent again ended with $status"
expect_recap 1 "changed=0 .*failed=0"

if [[ -n "$keyed_program" ]]; then
  # 6. The program's own refusal of a kit that is not the one signed: the role's SHA-256
  # comparison only proves that the host got the controller's copy.
  signed="$work/signed-bundle"
  cp -a "$bundle" "$signed"
  cp "$keyed_program" "$signed/$(basename "$program")"
  strip --strip-debug "$signed/$(basename "$program")"
  VORMALIN_KIT_KEY="$key_dir/kit-key.secret" VORMALIN_KIT_KEY_PASSWORD_FILE="$key_dir/passphrase" \
    "$sign_tool" sign "$signed" --version 2.3 >"$work/sign.log" 2>&1 || fail "signing the bundle: $(cat "$work/sign.log")"
  chmod -R a+rX "$signed"
  play -l h1 -e "vormalin_kit_bundle=$signed"
  [[ "$status" == 0 ]] || fail "the signed bundle ended with $status: $(tail -60 "$log")"
  expect_log "Kit 2.3 signed by key [0-9a-f]{16}" "the kit's signature is not told"
  for id in "${ids[@]}"; do [[ "$(kit_files_in 1 "$id")" == "$kit_count" ]] || fail "the signed bundle left out h1's $id"; done
  play -l h1 -e vormalin_kit_state=absent
  terminals_before="$(files_of 1 | grep -v "$(home_of 1)/vormalin")"
  printf 'X' | dd of="$signed/Vormalin_Core.ex5" bs=1 seek=3 conv=notrunc status=none
  play -l h1 -e "vormalin_kit_bundle=$signed"
  [[ "$status" != 0 ]] || fail "a tampered signed bundle was served"
  expect_recap 1 "failed=1"
  expect_log "stopped \\(kit_files_changed\\): Vormalin_Core.ex5 is not the file Vormalin signed" \
    "the tampered file is not named"
  [[ "$(files_of 1 | grep -v "$(home_of 1)/vormalin")" == "$terminals_before" ]] || fail "a tampered bundle touched a terminal"
fi

echo "ansible e2e: the plays (time, command, recap lines):"
printf '  %s\n' "${plays[@]}"
echo "ansible e2e: passed in $(($(date +%s) - started)) s"
