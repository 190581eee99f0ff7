#!/usr/bin/env bash
# The terminal's lock through the real program, as root with a second account (nobody): a
# hard link planted at the lock file is never written through; a lock held by a live run of
# any account reads Busy in every command; an unheld lock file of another account is refused
# naming that account (and, met by a run that is not root, root's asks to run once as root);
# the run's token is durable before its first staged copy exists.
# Usage: lock_e2e.sh PROGRAM   (exit 77: skipped, it needs root, setpriv, flock and strace)
set -uo pipefail
program="$1"

fail() { echo "lock e2e: FAILED: $*" >&2; exit 1; }
if [[ "$(id -u)" != 0 ]] || ! command -v setpriv >/dev/null || ! command -v strace >/dev/null ||
   ! command -v flock >/dev/null; then
  echo "lock e2e: skipped (needs root, setpriv, flock and strace)"
  exit 77
fi

work="$(mktemp -d /tmp/installer-lock-e2e.XXXXXX)"
chmod 755 "$work"
holders=()
cleanup() {
  for pid in "${holders[@]}"; do kill -KILL "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/kit" "$work/home" "$work/nobody-home"
chown nobody:nogroup "$work/nobody-home"
for name in Alpha.ex5 Beta.ex5 Gamma.ex5; do head -c 20000 /dev/urandom >"$work/kit/$name"; done
printf '{"experts": ["Alpha.ex5", "Beta.ex5", "Gamma.ex5"], "indicators": [], "scripts": [], "templates": []}' \
  >"$work/kit/installer_config.json"
cp "$program" "$work/kit/"
exe="$work/kit/$(basename "$program")"
chmod -R a+rX "$work/kit"

as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all)
environment() {  # home appdata: the environment of a run of the account with that home
  # LeakSanitizer cannot run under strace (a traced sanitizer build aborts at exit): off for
  # every run here, as the sanitizer lane checks leaks in the other tests.
  echo env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$1" XDG_DATA_HOME="$1/data" APPDATA="$2" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}
run() {  # [as-nobody] appdata args...: sets $status, output in $work/out
  local prefix=() home="$work/home"
  if [[ "$1" == as-nobody ]]; then prefix=("${as_nobody[@]}"); home="$work/nobody-home"; shift; fi
  local appdata="$1"
  shift
  (cd / && "${prefix[@]}" $(environment "$home" "$appdata") timeout 30 "$exe" "$@" >"$work/out" 2>&1)
  status=$?
}
# The terminal T1 with the earlier kit installed (three files of other bytes).
new_terminal() {  # appdata
  local t="$1/MetaQuotes/Terminal/T1"
  mkdir -p "$t/MQL5/Experts"
  for name in Alpha.ex5 Beta.ex5 Gamma.ex5; do printf 'earlier %s' "$name" >"$t/MQL5/Experts/$name"; done
  echo "$t"
}
tree() { (cd "$1" && find . -printf '%y %p %s %T@ %u\n' | sort && find . -type f -print0 | sort -z | xargs -0 -r md5sum); }
held() { [[ -f "$1" ]] && ! flock -n -s "$1" true; }
# An install of the account left running with its lock held: every fsync takes 20 s (strace
# delay_enter), so the run sits at its first one, the token already in the lock file.
held_install() {  # [as-nobody] appdata
  local prefix=() home="$work/home"
  if [[ "$1" == as-nobody ]]; then prefix=("${as_nobody[@]}"); home="$work/nobody-home"; shift; fi
  local appdata="$1" lock="$1/MetaQuotes/Terminal/T1/.vormalin-install.lock"
  (cd / && umask 077 && "${prefix[@]}" $(environment "$home" "$appdata") strace -f -o /dev/null -e trace=fsync \
     -e inject=fsync:delay_enter=20000000 "$exe" --install --all >/dev/null 2>&1; true) 2>/dev/null &
  holders+=("$!")
  for _ in $(seq 100); do
    held "$lock" && [[ -s "$lock" ]] && return 0
    sleep 0.1
  done
  fail "the held install never took its lock"
}
# Ends the held install: the program itself killed by its process id, from its lock file.
kill_held_install() {  # appdata
  local pid
  pid="$(awk '{print $2}' "$1/MetaQuotes/Terminal/T1/.vormalin-install.lock")"
  [[ "$pid" =~ ^[0-9]+$ ]] || fail "no process id in the lock file"
  kill -KILL "$pid"
  wait "${holders[-1]}" 2>/dev/null
  unset 'holders[-1]'
}
says_code() {  # code: the --json document in $work/out names it for the terminal
  grep -Eq "\"code\": ?\"$1\"" "$work/out"
}

# 1. A hard link at the lock file to a small file of root's own: no command of root's writes
#    through it (the link is refused as it is; the file's bytes stay).
a="$work/one"; t="$(new_terminal "$a")"
mkdir -p "$work/root-files"
printf 'root settings, not a lock file\n' >"$work/root-files/settings"
ln "$work/root-files/settings" "$t/.vormalin-install.lock"
settings="$(md5sum <"$work/root-files/settings")"
before="$(tree "$a")"
for command in --install --uninstall --recover; do
  run "$a" $command --all --json
  [[ "$(md5sum <"$work/root-files/settings")" == "$settings" ]] ||
    fail "1: $command wrote through the hard link: $(cat "$work/root-files/settings")"
  [[ "$status" != 0 ]] || fail "1: $command took a hard-linked lock file"
  says_code lock_file_refused || fail "1: $command: $(cat "$work/out")"
done
[[ "$(tree "$a")" == "$before" ]] || fail "1: the terminal changed"
echo "lock e2e: 1 a hard link at the lock file is refused, its file's bytes stay"

# 2. Another account's install, running: every command of root's says Busy.
a="$work/two"; t="$(new_terminal "$a")"
chown -R nobody:nogroup "$a"
held_install as-nobody "$a"
for command in "--list" "--install --all" "--uninstall --all" "--recover --all"; do
  run "$a" $command --json
  says_code terminal_busy || fail "2: root's $command while nobody's install runs: $(cat "$work/out")"
done
run "$a" --list
grep -q $'\tBusy\t' "$work/out" || fail "2: --list: $(cat "$work/out")"
echo "lock e2e: 2 another account's live run reads Busy in --list, --install, --uninstall and --recover"

# 3. The same install killed: its lock file, unheld, is refused naming its account, and left
#    as it is; that account finishes it.
kill_held_install "$a"
lock_bytes="$(md5sum <"$t/.vormalin-install.lock")"
for command in --install --uninstall --recover; do
  run "$a" $command --all --json
  says_code lock_file_of_other_account || fail "3: root's $command: $(cat "$work/out")"
  grep -q "nobody" "$work/out" || fail "3: $command does not name the account: $(cat "$work/out")"
  [[ "$(md5sum <"$t/.vormalin-install.lock")" == "$lock_bytes" ]] || fail "3: $command changed nobody's lock file"
done
run as-nobody "$a" --recover --all
[[ "$status" == 0 && ! -e "$t/.vormalin-install.lock" ]] || fail "3: nobody's own --recover: $status $(cat "$work/out")"
echo "lock e2e: 3 another account's unheld lock file is refused naming it; that account finishes its run"

# 4. Root's install, running (with umask 077): the standard account sees it Busy too; once it
#    is killed, the standard account is told to run once as root, and root finishes it.
a="$work/four"; t="$(new_terminal "$a")"
held_install "$a"
[[ "$(stat -c %a "$t/.vormalin-install.lock")" == 644 ]] || fail "4: the lock file is not readable by all"
run as-nobody "$a" --list
grep -q $'\tBusy\t' "$work/out" || fail "4: nobody's --list while root's install runs: $(cat "$work/out")"
for command in --install --uninstall --recover; do
  run as-nobody "$a" $command --all --json
  says_code terminal_busy || fail "4: nobody's $command while root's install runs: $(cat "$work/out")"
done
kill_held_install "$a"
run as-nobody "$a" --recover --all --json
says_code lock_file_of_administrator || fail "4: nobody's --recover after root's killed run: $(cat "$work/out")"
grep -q "run Vormalin Manager once as administrator (or root)" -i "$work/out" || fail "4: $(cat "$work/out")"
run "$a" --recover --all
[[ "$status" == 0 && ! -e "$t/.vormalin-install.lock" ]] || fail "4: root's --recover: $status $(cat "$work/out")"
echo "lock e2e: 4 root's live run is Busy for a standard account; its unheld lock asks to run once as root"

# 5. The run's token is on disk before its first staged copy exists: the lock file is synced
#    (and its folder) between writing the token and creating any temporary file.
a="$work/five"; t="$(new_terminal "$a")"
(cd / && $(environment "$work/home" "$a") strace -f -o "$work/trace" -e trace=openat,pwrite64,fsync \
   "$exe" --install --all >/dev/null 2>&1) || fail "5: the install failed"
python3 - "$work/trace" <<'PYTHON' || fail "5: the token is not durable before staging"
import re, sys
locks = {}  # descriptor open on the lock file: the folder it was opened in
written = synced = None
for line in open(sys.argv[1]):
    opened = re.search(r'openat\((\d+|AT_FDCWD), "([^"]*)".* = (\d+)$', line)
    if opened and opened.group(2) == ".vormalin-install.lock":
        locks[opened.group(3)] = opened.group(1)
    elif opened and opened.group(2).endswith(".part"):
        sys.exit(0 if synced else 1)
    elif re.search(r'pwrite64\((\d+),', line) and re.search(r'pwrite64\((\d+),', line).group(1) in locks:
        written = re.search(r'pwrite64\((\d+),', line).group(1)
    elif written and re.search(r'fsync\(%s\)' % written, line):
        synced = False  # the file; its folder next
    elif synced is False and re.search(r'fsync\(%s\)' % locks[written], line):
        synced = True
sys.exit(1)
PYTHON
echo "lock e2e: 5 the token and the lock file's name are synced before the first staged copy"

echo "lock e2e: passed"
