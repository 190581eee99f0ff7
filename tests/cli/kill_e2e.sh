#!/usr/bin/env bash
# The install survives being killed at any moment: the real program's `--install --all` is
# stopped before each of its renames and removals in turn (VORMALIN_TEST_STOP_AT_STEP=k,
# which ends the process like a kill) and killed with SIGKILL at random moments; then the
# program runs again (`--list`, which finishes what the killed run left) and every terminal's
# whole tree is compared: it must be the whole earlier kit or the whole new kit, with no
# temporary file of the program left anywhere.
# Usage: kill_e2e.sh PROGRAM [RANDOM_KILLS]
set -uo pipefail
program="$1"
random_kills="${2:-12}"

fail() { echo "kill e2e: FAILED: $*" >&2; exit 1; }

work="$(mktemp -d /tmp/installer-kill-e2e.XXXXXX)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/old" "$work/new"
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

# The earlier state: three terminals holding the earlier kit (and a file of the user's own).
base="$work/base"
ids=(T1 T2 T3)
for id in "${ids[@]}"; do
  mkdir -p "$(terminals_of "$base")/$id/MQL5/Experts"
  printf 'C:\\Program Files\\MT5 %s' "$id" >"$(terminals_of "$base")/$id/origin.txt"
  printf 'mine' >"$(terminals_of "$base")/$id/MQL5/Experts/.Own.ex5.1.2.txt"
done
run() {  # exe appdata args...: sets $status
  local exe="$1" appdata="$2"
  shift 2
  (cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM APPDATA="$appdata" timeout 60 "$exe" "$@" \
     >"$work/out" 2>"$work/err")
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
# Runs the program again on the killed state and judges every terminal.
judge() {  # appdata label
  run "$exe_new" "$1" --list
  [[ "$status" == 0 ]] || fail "$2: --list after the kill ended with $status: $(cat "$work/err")"
  ! grep -q "Interrupted" "$work/out" || fail "$2: a terminal is shown Interrupted: $(cat "$work/out")"
  local id tree left
  for id in "${ids[@]}"; do
    tree="$(snapshot "$(terminals_of "$1")/$id")"
    left="$(grep -cE '\.part( |$)|\.vormalin-install\.' <<<"$tree")"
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

# Stopped before each rename or removal in turn, until a run no longer meets the k-th.
for ((k = 1; ; k++)); do
  rm -rf "$work/try" && cp -a "$base" "$work/try"
  (cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM APPDATA="$work/try" VORMALIN_TEST_STOP_AT_STEP=$k \
     timeout 60 "$exe_new" --install --all >"$work/out" 2>"$work/err")
  status=$?
  [[ "$status" == 0 ]] && break
  [[ "$status" == 86 ]] || fail "stop at step $k: the run ended with $status: $(cat "$work/out" "$work/err")"
  tried=$((tried + 1))
  judge "$work/try" "stop at step $k"
  if ((k % 10 == 1)); then  # and an install after that one serves every terminal
    run "$exe_new" "$work/try" --install --all
    [[ "$status" == 0 ]] || fail "stop at step $k: the install after it failed: $(cat "$work/out")"
    for id in "${ids[@]}"; do
      [[ "$(snapshot "$(terminals_of "$work/try")/$id")" == "${new[$id]}" ]] || fail "stop at step $k: $id not whole after a new install"
    done
  fi
done
((tried > 20)) || fail "only $tried steps were tried"

# Truly random kills, at moments spread over one install's duration.
start=$(date +%s%N)
run "$exe_new" "$work/full" --install --all
span_us=$(( ($(date +%s%N) - start) / 1000 ))
for ((i = 0; i < random_kills; i++)); do
  rm -rf "$work/try" && cp -a "$base" "$work/try"
  (cd / && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM APPDATA="$work/try" "$exe_new" --install --all \
     >/dev/null 2>&1) &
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
