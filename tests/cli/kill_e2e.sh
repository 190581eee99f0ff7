#!/usr/bin/env bash
# The install survives being killed at any moment. The real program's `--install --all` is
# killed from outside (strace injects SIGKILL) at its n-th rename, removal, fsync, syncfs and
# open (the creation of each file among them) in turn, and with SIGKILL at random moments. After each kill:
#   - `--list` changes nothing anywhere (a read never acts);
#   - `--recover --all` finishes or undoes the install and ends with status 0;
#   - every terminal's whole tree is the whole earlier kit or the whole new kit, with no
#     temporary file, journal or lock file of the program left anywhere.
# Usage: kill_e2e.sh PROGRAM [RANDOM_KILLS]
set -uo pipefail
program="$1"
random_kills="${2:-12}"

fail() { echo "kill e2e: FAILED: $*" >&2; exit 1; }
command -v strace >/dev/null || fail "strace is needed (scripts/install-deps.sh test installs it)"

work="$(mktemp -d /tmp/installer-kill-e2e.XXXXXX)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/old" "$work/new" "$work/home"
terminals_of() { echo "$1/MetaQuotes/Terminal"; }

# Two kits of the same names: the earlier one and the new one, of other sizes and bytes.
# Sizes from 16 KiB to 400 KiB, so that a random kill can land in the middle of a copy.
make_kit() {  # folder seed
  local i=0 name
  for name in Alpha.ex5 Beta.ex5 Gamma.ex5 Meter.ex5 Tool.ex5 Chart.tpl; do
    i=$((i + 1))
    head -c $(( (i * 173 + $2 * 97) % 384 * 1024 + 16384 )) /dev/urandom >"$1/$name"
    touch -d "@$((1700000000 + $2 * 1000 + i))" "$1/$name"
  done
  printf '{"experts": ["Alpha.ex5", "Beta.ex5", "Gamma.ex5"], "indicators": ["Meter.ex5"], "scripts": ["Tool.ex5"], "templates": ["Chart.tpl"]}' \
    >"$1/installer_config.json"
  cp "$program" "$1/"
}
make_kit "$work/old" 1
make_kit "$work/new" 2
exe_old="$work/old/$(basename "$program")"
exe_new="$work/new/$(basename "$program")"

# The earlier state: three terminals holding the earlier kit, and files of the user's own
# whose names look like the program's temporary names.
base="$work/base"
ids=(T1 T2 T3)
for id in "${ids[@]}"; do
  mkdir -p "$(terminals_of "$base")/$id/MQL5/Experts"
  printf 'C:\\Program Files\\MT5 %s' "$id" >"$(terminals_of "$base")/$id/origin.txt"
  printf 'mine' >"$(terminals_of "$base")/$id/MQL5/Experts/.Own.ex5.1.2.part"
  printf 'mine' >"$(terminals_of "$base")/$id/MQL5/Experts/.notes.txt.99999.1.part"
done
environment=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_DATA_HOME="$work/home/data")
run() {  # exe appdata args...: sets $status
  local exe="$1" appdata="$2"
  shift 2
  (cd / && "${environment[@]}" APPDATA="$appdata" timeout 60 "$exe" "$@" >"$work/out" 2>"$work/err")
  status=$?
}
run "$exe_old" "$base" --install --all
[[ "$status" == 0 ]] || fail "the earlier install failed: $(cat "$work/out" "$work/err")"

# A terminal's whole tree: folders, links and files with size, time and a hash of the bytes.
snapshot() {
  (cd "$1" && { find . -mindepth 1 \( -type d -printf 'd %P\n' \) -o \( -type l -printf 'l %P %l\n' \) \
     -o \( -type f -printf 'f %P %s %T@\n' \); find . -type f -print0 | xargs -0 -r md5sum; } | sort)
}
declare -A earlier new
cp -a "$base" "$work/full"
run "$exe_new" "$work/full" --install --all
[[ "$status" == 0 ]] || fail "the new install failed: $(cat "$work/out" "$work/err")"
for id in "${ids[@]}"; do
  earlier[$id]="$(snapshot "$(terminals_of "$base")/$id")"
  new[$id]="$(snapshot "$(terminals_of "$work/full")/$id")"
  [[ "${earlier[$id]}" != "${new[$id]}" ]] || fail "the two kits look the same"
done

tried=0 whole=0 torn=0 strays=0 completed=0 rolled_back=0
# Reads the killed state, recovers it and judges every terminal.
judge() {  # appdata label
  local before after id tree left
  before="$(snapshot "$1")"
  run "$exe_new" "$1" --list
  [[ "$status" == 0 ]] || fail "$2: --list after the kill ended with $status: $(cat "$work/err")"
  after="$(snapshot "$1")"
  [[ "$before" == "$after" ]] || { diff <(echo "$before") <(echo "$after") >&2; fail "$2: --list changed files"; }
  run "$exe_new" "$1" --recover --all
  [[ "$status" == 0 ]] || fail "$2: --recover --all ended with $status: $(cat "$work/out" "$work/err")"
  for id in "${ids[@]}"; do
    tree="$(snapshot "$(terminals_of "$1")/$id")"
    left="$(grep -E '\.part( |$)|\.vormalin-install\.' <<<"$tree" | grep -cvE '/\.(Own\.ex5\.1\.2|notes\.txt\.99999\.1)\.part')"
    strays=$((strays + left))
    if [[ "$tree" == "${earlier[$id]}" ]]; then
      whole=$((whole + 1)) rolled_back=$((rolled_back + 1))
    elif [[ "$tree" == "${new[$id]}" ]]; then
      whole=$((whole + 1)) completed=$((completed + 1))
    else
      torn=$((torn + 1))
      echo "kill e2e: $2: terminal $id is neither the earlier nor the new kit:" >&2
      diff <(echo "${earlier[$id]}") <(echo "$tree") >&2
    fi
  done
}

# Killed at the n-th call of each system call that changes the terminals, in turn, until a
# run no longer makes that many.
for syscall in renameat unlinkat fsync syncfs openat; do
  for ((n = 1; ; n++)); do
    rm -rf "$work/try" && cp -a "$base" "$work/try"
    (cd / && "${environment[@]}" APPDATA="$work/try" timeout 60 strace -f -o /dev/null -e trace="$syscall" \
       -e inject="$syscall:signal=KILL:when=$n" "$exe_new" --install --all >"$work/out" 2>"$work/err") 2>/dev/null
    status=$?
    [[ "$status" == 0 ]] && break
    [[ "$status" == 137 ]] || fail "$syscall #$n: the run ended with $status: $(cat "$work/out" "$work/err")"
    tried=$((tried + 1))
    judge "$work/try" "killed at $syscall #$n"
    if ((n % 10 == 1)); then  # and an install after that one serves every terminal
      run "$exe_new" "$work/try" --install --all
      [[ "$status" == 0 ]] || fail "$syscall #$n: the install after it failed: $(cat "$work/out")"
      for id in "${ids[@]}"; do
        [[ "$(snapshot "$(terminals_of "$work/try")/$id")" == "${new[$id]}" ]] || fail "$syscall #$n: $id not whole after a new install"
      done
    fi
  done
done
((tried > 40)) || fail "only $tried moments were tried"

# Truly random kills, at moments spread over one install's duration.
start=$(date +%s%N)
run "$exe_new" "$work/full" --install --all
span_us=$(( ($(date +%s%N) - start) / 1000 ))
for ((i = 0; i < random_kills; i++)); do
  rm -rf "$work/try" && cp -a "$base" "$work/try"
  (cd / && exec "${environment[@]}" APPDATA="$work/try" "$exe_new" --install --all >/dev/null 2>&1) &
  victim=$!
  sleep "$(printf '0.%06d' $(( (RANDOM * 32768 + RANDOM) % (span_us + 1) )) )"
  kill -KILL "$victim" 2>/dev/null
  wait "$victim" 2>/dev/null
  tried=$((tried + 1))
  judge "$work/try" "random kill $i"
done

echo "kill e2e: moments tried $tried, terminals whole $whole of $((tried * ${#ids[@]})) ($completed completed, $rolled_back rolled back), torn $torn, strays left $strays"
((torn == 0 && strays == 0)) || fail "torn terminals or strays left"
echo "kill e2e: passed"
