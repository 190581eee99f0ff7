#!/usr/bin/env bash
# The Ansible role over a simulated fleet, run by hand (not in CI): HOSTS local "hosts"
# (ansible_connection=local), each with its own program folder, APPDATA with the three demo
# terminals, HOME and XDG_DATA_HOME, served by integrations/ansible/site.yml in one play with
# VORMALIN_ANSIBLE_FORKS forks (10). Prints one fresh host's time and the fleet's, and their
# ratio (a figure, no assertion).
# Usage: bench/ansible_fleet.sh PROGRAM SOURCE_DIR [HOSTS]
set -uo pipefail
program="$1"
source_dir="$2"
fleet_size="${3:-50}"
forks="${VORMALIN_ANSIBLE_FORKS:-10}"

fail() { echo "ansible fleet: FAILED: $*" >&2; exit 1; }
command -v ansible-playbook >/dev/null || fail "ansible-playbook is missing: run scripts/install-deps.sh test"

work="$(mktemp -d /tmp/installer-ansible-fleet.XXXXXX)"
trap 'rm -rf "$work"' EXIT
export ANSIBLE_CONFIG="$work/ansible.cfg" ANSIBLE_LOCAL_TEMP="$work/tmp" ANSIBLE_REMOTE_TEMP="$work/tmp"
export ANSIBLE_NOCOLOR=1 ANSIBLE_FORCE_COLOR=0 ANSIBLE_PYTHON_INTERPRETER=/usr/bin/python3
cat >"$ANSIBLE_CONFIG" <<CFG
[defaults]
roles_path = $source_dir/integrations/ansible/roles
forks = $forks
retry_files_enabled = False
interpreter_python = /usr/bin/python3

[connection]
pipelining = True
CFG

bash "$source_dir/scripts/make-sandbox.sh" "$program" "$work/seed" >/dev/null
bundle="$work/bundle"
mv "$work/seed/program" "$bundle"
strip --strip-debug "$bundle/$(basename "$program")"
kit_count="$(find "$bundle" -name '*.ex5' -o -name '*.tpl' | wc -l)"

host_dir() { echo "$work/hosts/h$1"; }
inventory() {  # FIRST LAST: hosts hFIRST..hLAST
  echo "vormalin_hosts:"
  echo "  hosts:"
  for ((n = $1; n <= $2; n++)); do
    local dir
    dir="$(host_dir "$n")"
    cat <<HOST
    h$n:
      ansible_connection: local
      vormalin_kit_linux_runner: native
      vormalin_kit_dest: $dir/program
      vormalin_kit_environment:
        APPDATA: $dir/appdata
        HOME: $dir/home
        XDG_DATA_HOME: $dir/data
HOST
  done
}
play() {  # INVENTORY_FILE: sets $status, $log
  log="$work/play.log"
  ansible-playbook -i "$1" "$source_dir/integrations/ansible/site.yml" -e "vormalin_kit_bundle=$bundle" >"$log" 2>&1
  status=$?
}
seconds() { date +%s.%N; }
since() { awk -v start="$1" -v now="$(seconds)" 'BEGIN { printf "%.1f", now - start }'; }

first=1
last=$fleet_size
for ((n = first; n <= last + 1; n++)); do
  mkdir -p "$(host_dir "$n")/home" "$(host_dir "$n")/data"
  cp -a "$work/seed/appdata" "$(host_dir "$n")/appdata"
done
inventory $((last + 1)) $((last + 1)) >"$work/single.yml"
inventory "$first" "$last" >"$work/fleet.yml"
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
  held="$(find "$(host_dir "$n")/appdata" -path '*/MQL5/*' -type f \( -name '*.ex5' -o -name '*.tpl' \) | wc -l)"
  [[ "$held" == $((3 * kit_count)) ]] || fail "h$n holds $held kit files, not $((3 * kit_count))"
done
echo "ansible fleet: one host $single s; $fleet_size hosts with $forks forks $fleet s" \
  "($(awk -v a="$fleet" -v b="$single" 'BEGIN { printf "%.1f", a / b }') times one host)"
