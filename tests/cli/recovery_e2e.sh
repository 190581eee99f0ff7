#!/usr/bin/env bash
# Recovery touches only its own work, checked through the real program: an install is
# killed from outside (strace injects SIGKILL at a chosen system call), then the user (or
# another account) changes something, then the program reads and acts; every file that is
# not the program's own must survive byte for byte.
# Usage: recovery_e2e.sh PROGRAM
set -uo pipefail
program="$1"

fail() { echo "recovery e2e: FAILED: $*" >&2; exit 1; }
command -v strace >/dev/null || fail "strace is needed (scripts/install-deps.sh test installs it)"

work="$(mktemp -d /tmp/installer-recovery-e2e.XXXXXX)"
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/kit" "$work/home"
for name in Alpha.ex5 Beta.ex5 Gamma.ex5; do head -c 20000 /dev/urandom >"$work/kit/$name"; done
printf '{"experts": ["Alpha.ex5", "Beta.ex5", "Gamma.ex5"], "indicators": [], "scripts": [], "templates": []}' \
  >"$work/kit/installer_config.json"
cp "$program" "$work/kit/"
exe="$work/kit/$(basename "$program")"
chmod -R a+rX "$work/kit"

environment=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_DATA_HOME="$work/home/data")
run() {  # appdata args...: sets $status, output in $work/out and $work/err
  local appdata="$1"
  shift
  (cd / && "${environment[@]}" APPDATA="$appdata" timeout 20 "$exe" "$@" >"$work/out" 2>"$work/err")
  status=$?
}
# The install killed at the n-th call of a system call.
killed_install() {  # appdata syscall n [as-user]
  local appdata="$1" syscall="$2" n="$3"
  shift 3
  (cd / && "${environment[@]}" APPDATA="$appdata" timeout 20 "$@" strace -f -o /dev/null -e trace="$syscall" \
     -e inject="$syscall:signal=KILL:when=$n" "$exe" --install --all >/dev/null 2>&1) 2>/dev/null
  [[ $? == 137 ]] || fail "the install was not killed at $syscall #$n"
}
tree() { (cd "$1" && find . -printf '%y %p %s %T@\n' | sort && find . -type f -print0 | sort -z | xargs -0 -r md5sum); }
# A terminal with the earlier kit installed (three files of other bytes).
new_terminal() {  # appdata
  local t="$1/MetaQuotes/Terminal/T1"
  mkdir -p "$t/MQL5/Experts"
  for name in Alpha.ex5 Beta.ex5 Gamma.ex5; do printf 'earlier %s' "$name" >"$t/MQL5/Experts/$name"; done
  echo "$t"
}

# 1. Killed just before its journal went (every copy in place, the earlier copies still set
#    aside); then the user drops in a newer build of one kit file. Reads change nothing;
#    recovery refuses and names the file; nothing the user put there is deleted.
a="$work/one"; t="$(new_terminal "$a")"
killed_install "$a" unlinkat 1
printf 'the user newer build' >"$t/MQL5/Experts/Beta.ex5"
before="$(tree "$a")"
run "$a" --list
[[ "$status" == 0 ]] || fail "1: --list: $status"
grep -q $'\tInterrupted\t' "$work/out" || fail "1: not shown Interrupted: $(cat "$work/out")"
[[ "$(tree "$a")" == "$before" ]] || fail "1: --list changed files"
run "$a" --recover --all
[[ "$status" == 1 ]] || fail "1: --recover should refuse, ended with $status: $(cat "$work/out")"
grep -q "Beta.ex5' was changed since" "$work/out" || fail "1: the reason does not name Beta.ex5: $(cat "$work/out")"
run "$a" --install --all
[[ "$status" == 1 ]] || fail "1: --install should refuse the terminal"
[[ "$(tree "$a")" == "$before" ]] || fail "1: files changed"
echo "recovery e2e: 1 a newer build after the last step survives reads, --recover and --install"

# 2. Killed after two new copies were placed; the user puts a rebuild of their own at one.
a="$work/two"; t="$(new_terminal "$a")"
killed_install "$a" renameat 6  # the journal's rename, then two renames per file
printf 'my own rebuild' >"$t/MQL5/Experts/Alpha.ex5"
before="$(tree "$a")"
run "$a" --list
[[ "$(tree "$a")" == "$before" ]] || fail "2: --list changed files"
run "$a" --install --all
[[ "$(cat "$t/MQL5/Experts/Alpha.ex5")" == "my own rebuild" ]] || fail "2: the user's rebuild is gone"
[[ "$(tree "$a")" == "$before" ]] || fail "2: files changed"
echo "recovery e2e: 2 a user's rebuild at a placed target survives"

# 3. Killed mid-install; then MQL5/Experts becomes a link to another folder with files of the
#    same names. Nothing there is touched.
a="$work/three"; t="$(new_terminal "$a")"
killed_install "$a" renameat 3
mkdir -p "$work/elsewhere"
cp -a "$t/MQL5/Experts/." "$work/elsewhere/"
mv "$t/MQL5/Experts" "$work/experts-moved"
ln -s "$work/elsewhere" "$t/MQL5/Experts"
elsewhere="$(tree "$work/elsewhere")"
run "$a" --list
run "$a" --recover --all
[[ "$status" == 1 ]] || fail "3: --recover should refuse"
grep -q "not the one the install worked in" "$work/out" || fail "3: $(cat "$work/out")"
run "$a" --install --all
run "$a" --uninstall --all
[[ "$(tree "$work/elsewhere")" == "$elsewhere" ]] || fail "3: the linked folder was changed"
echo "recovery e2e: 3 a folder swapped for a link is never acted in"

# 4. Another account's journal: a standard account (nobody) kills its own install, then links
#    its Experts to a folder only root may change. Root's --list and --install change nothing
#    there.
if [[ "$(id -u)" == 0 ]] && command -v setpriv >/dev/null; then
  a="$work/four"; t="$(new_terminal "$a")"
  chown -R nobody:nogroup "$a"
  mkdir -p "$work/home/data" && chmod -R a+rwx "$work/home"
  killed_install "$a" renameat 3 setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all
  mkdir -p "$work/root-only"
  for name in Alpha.ex5 Beta.ex5 Gamma.ex5; do printf 'root %s' "$name" >"$work/root-only/$name"; done
  cp -a "$t/MQL5/Experts/".*.part "$work/root-only/" 2>/dev/null
  chown -R root:root "$work/root-only" && chmod 755 "$work/root-only"
  setpriv --reuid=nobody --regid=nogroup --clear-groups mv "$t/MQL5/Experts" "$t/MQL5/Experts-old"
  setpriv --reuid=nobody --regid=nogroup --clear-groups ln -s "$work/root-only" "$t/MQL5/Experts"
  protected="$(tree "$work/root-only")"
  # Its lock file, left by its killed run, comes first: the status says what the run will.
  run "$a" --list
  grep -q "belongs to the account 'nobody'" "$work/out" || fail "4: the run of another account is not refused: $(cat "$work/out")"
  run "$a" --install --all
  [[ "$status" == 1 ]] || fail "4: root's install should refuse that terminal"
  grep -q "belongs to the account 'nobody'" "$work/out" || fail "4: root's install: $(cat "$work/out")"
  run "$a" --recover --all
  [[ "$(tree "$work/root-only")" == "$protected" ]] || fail "4: the folder only root may change was changed"
  echo "recovery e2e: 4 another account's journal and link are not obeyed by root"
else
  echo "recovery e2e: 4 skipped (needs root and setpriv)"
fi

# 5. Reads that would hang or flood: a FIFO journal, a journal linked to /dev/zero, a FIFO
#    added_folders.json. Every command ends.
a="$work/five"; t="$(new_terminal "$a")"
mkfifo "$t/.vormalin-install.journal"
run "$a" --list
[[ "$status" == 0 ]] || fail "5: --list with a FIFO journal ended with $status"
grep -q "Not a regular file" "$work/out" || fail "5: $(cat "$work/out")"
rm "$t/.vormalin-install.journal" && ln -s /dev/zero "$t/.vormalin-install.journal"
run "$a" --install --all
[[ "$status" == 1 ]] || fail "5: --install with a journal linked to /dev/zero ended with $status"
rm "$t/.vormalin-install.journal"
mkdir -p "$work/home/data/Vormalin/Vormalin Manager"
mkfifo "$work/home/data/Vormalin/Vormalin Manager/added_folders.json"
run "$a" --list
[[ "$status" == 0 ]] || fail "5: --list with a FIFO added_folders.json ended with $status"
rm "$work/home/data/Vormalin/Vormalin Manager/added_folders.json"
echo "recovery e2e: 5 a FIFO or an endless journal, a FIFO added_folders.json: refused, every command ends"

# 6. Files of the user's named like the program's temporary files, where a lock file lies.
a="$work/six"; t="$(new_terminal "$a")"
printf 'notes' >"$t/MQL5/Experts/.notes.txt.99999.1.part"
printf 'x' >"$t/MQL5/Experts/.Alpha.ex5.4242.1.part"
: >"$t/.vormalin-install.lock"
for command in --list "--install --all" "--uninstall --all"; do
  run "$a" $command
  [[ -f "$t/MQL5/Experts/.notes.txt.99999.1.part" && -f "$t/MQL5/Experts/.Alpha.ex5.4242.1.part" ]] ||
    fail "6: $command removed a file of the user's"
done
echo "recovery e2e: 6 the user's files named like temporary files stay"

# 7. A terminal that a running copy works on is Busy, never Interrupted; once it is gone, the
#    interrupted install is put right and the outcome told, in the line and in the log.
a="$work/seven"; t="$(new_terminal "$a")"
killed_install "$a" renameat 3
flock "$t/.vormalin-install.lock" sleep 4 &
holder=$!
sleep 0.5
run "$a" --list
grep -q $'\tBusy\t' "$work/out" || fail "7: not shown Busy while held: $(cat "$work/out")"
run "$a" --install --all
grep -q "Busy: another copy of Vormalin Manager is working on this terminal" "$work/out" || fail "7: $(cat "$work/out")"
wait "$holder"
run "$a" --install --all
[[ "$status" == 0 ]] || fail "7: the install after it failed: $(cat "$work/out")"
grep -q $'^ok\tT1\t.*\tfinished the install interrupted at ' "$work/out" || fail "7: outcome not told: $(cat "$work/out")"
grep -q "Recovered .*: finished the install interrupted at " "$work/home/data/Vormalin/Vormalin Manager/VormalinManager.log" ||
  fail "7: outcome not logged"
echo "recovery e2e: 7 Busy while held, then finished and told"

echo "recovery e2e: passed"
