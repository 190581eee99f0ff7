#!/usr/bin/env bash
# vormalin-sign-kit as the vendor runs it: a key made (0600, never overwritten), a kit signed
# and its signature checked by OpenSSL against the public key, and its refusals: a secret key
# file other accounts may read or another account owns, a link to one, a wrong or missing
# passphrase, a kit file missing, a version too long. The sealed box is never printed.
# Usage: sign_kit_e2e.sh PATH/TO/vormalin-sign-kit
set -euo pipefail
tool="$1"
work="$(mktemp -d /tmp/sign-kit-e2e.XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() { echo "sign kit e2e: FAILED: $*" >&2; exit 1; }
said="$work/said"
run() {  # run EXPECTED_STATUS args...: the tool's output in $said
  local want="$1"
  shift
  local status=0
  "$tool" "$@" >"$said" 2>&1 || status=$?
  [[ "$status" == "$want" ]] || fail "$* ended with $status, expected $want: $(cat "$said")"
}

mkdir -p "$work/keys" "$work/kit/sub"
printf 'a long passphrase\n' >"$work/pass"
export VORMALIN_KIT_KEY_PASSWORD_FILE="$work/pass"
run 0 keygen "$work/keys"
[[ "$(stat -c %a "$work/keys/kit-key.secret")" == 600 ]] || fail "the secret key file is not 0600"
box="$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["box"])' "$work/keys/kit-key.secret")"
grep -qF "$box" "$said" && fail "keygen printed the sealed key"
before="$(sha256sum "$work/keys/kit-key.secret")"
run 1 keygen "$work/keys"
[[ "$(sha256sum "$work/keys/kit-key.secret")" == "$before" ]] || fail "keygen overwrote a key"

printf '{"experts": ["Core.ex5"], "indicators": ["sub\\\\Meter.ex5"], "scripts": [], "templates": ["chart.tpl"]}' \
  >"$work/kit/installer_config.json"
printf 'core' >"$work/kit/Core.ex5"
printf 'meter' >"$work/kit/sub/Meter.ex5"
printf 'chart' >"$work/kit/chart.tpl"
export VORMALIN_KIT_KEY="$work/keys/kit-key.secret"
run 0 sign "$work/kit" --version 2.3
grep -qF "$box" "$said" && fail "sign printed the sealed key"
python3 - "$work/kit/kit-manifest.json" <<'PY'
import hashlib, json, sys
manifest = json.load(open(sys.argv[1]))
assert manifest["product"] == "Vormalin" and manifest["version"] == "2.3" and manifest["format"] == 1, manifest
entries = {(e["category"], e["target"]): e for e in manifest["entries"]}
meter = entries[("indicators", "Meter.ex5")]
assert meter["source"] == "sub\\Meter.ex5" and meter["size"] == 5, meter
assert meter["sha256"] == hashlib.sha256(b"meter").hexdigest(), meter
assert len(entries) == 3, entries
PY
# The signature holds for OpenSSL too: the raw key in its DER wrapping.
{ printf '302a300506032b6570032100' | xxd -r -p; base64 -d "$work/keys/kit-key.pub"; } >"$work/pub.der"
openssl pkeyutl -verify -pubin -keyform DER -inkey "$work/pub.der" -rawin -in "$work/kit/kit-manifest.json" \
  -sigfile "$work/kit/kit-manifest.sig" >/dev/null || fail "OpenSSL does not verify the signature"
id="$(python3 -c 'import base64,hashlib,sys; print(hashlib.sha256(base64.b64decode(open(sys.argv[1]).read())).hexdigest()[:16])' "$work/keys/kit-key.pub")"
grep -q "\"key_id\": \"$id\"" "$work/kit/kit-manifest.json" || fail "the manifest does not name key $id"

signed="$(sha256sum "$work/kit/kit-manifest.json" "$work/kit/kit-manifest.sig")"
chmod 640 "$VORMALIN_KIT_KEY"
run 1 sign "$work/kit"
grep -q "other accounts" "$said" || fail "a readable key file was not refused: $(cat "$said")"
chmod 600 "$VORMALIN_KIT_KEY"
# A link to the key is not the key file: the file judged must be the file read.
ln -s "$VORMALIN_KIT_KEY" "$work/keys/link.secret"
VORMALIN_KIT_KEY="$work/keys/link.secret" run 1 sign "$work/kit"
if [[ "$(id -u)" == 0 ]]; then
  # Another account's file, even 0600, is that account's to open to others.
  cp -p "$VORMALIN_KIT_KEY" "$work/keys/theirs.secret"
  chown nobody "$work/keys/theirs.secret"
  VORMALIN_KIT_KEY="$work/keys/theirs.secret" run 1 sign "$work/kit"
  grep -q "owned by another account" "$said" || fail "another account's key file was not refused: $(cat "$said")"
fi
printf 'another passphrase\n' >"$work/wrong"
VORMALIN_KIT_KEY_PASSWORD_FILE="$work/wrong" run 1 sign "$work/kit"
grep -q "passphrase does not open" "$said" || fail "a wrong passphrase: $(cat "$said")"
VORMALIN_KIT_KEY_PASSWORD_FILE= run 1 sign "$work/kit"
run 1 sign "$work/kit" --version "$(printf 'v%.0s' {1..33})"
rm "$work/kit/chart.tpl"
run 1 sign "$work/kit"
grep -q "chart.tpl" "$said" || fail "a missing kit file was not named: $(cat "$said")"
[[ "$(sha256sum "$work/kit/kit-manifest.json" "$work/kit/kit-manifest.sig")" == "$signed" ]] ||
  fail "a refused signing changed the manifest"
run 2 sign
echo "sign kit e2e: ok"
