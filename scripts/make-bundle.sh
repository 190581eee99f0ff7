#!/usr/bin/env bash
# Makes the Windows bundle dist/VormalinManager-<version>-windows-x64.zip: the stripped,
# static VormalinManager.exe and the vendor's text on laying out the kit beside it.
# Sets everything up on Debian 12 (as root); the static Qt is built once and cached.
# Usage: scripts/make-bundle.sh
#
# Signing (Authenticode, SHA-256, with osslsigncode), when the vendor gives a certificate:
#   VORMALIN_SIGN_PKCS12          the code-signing certificate and its key (.pfx / .p12)
#   VORMALIN_SIGN_PASSWORD_FILE   a file holding the certificate's password
#   VORMALIN_SIGN_TIMESTAMP_URL   optional: an RFC 3161 time-stamp server, so the signature
#                                 stays valid after the certificate expires
#   VORMALIN_SIGN_CAFILE          optional: the certificates the check of the signature
#                                 trusts (default: the system's); for a test certificate
# The signature is checked before the zip is made. Without VORMALIN_SIGN_PKCS12 the bundle
# is unsigned, and the script says so.
#
# The kit keys the program trusts (the vendor's kit-key.pub lines, see the README):
#   VORMALIN_KIT_PUBLIC_KEYS      a file with one public key per line; without it the program
#                                 checks no kit's signature, and the last line says NO KIT KEY
# The last line: "<zip> (<sizes>; signed by <subject>|UNSIGNED; kit keys <id>, ...|NO KIT KEY)".
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

scripts/install-deps.sh test
scripts/build.sh windows-gui
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/win-gui/CMakeCache.txt)"
# The ids of the keys compiled in, as --version names them: SHA-256 of the key's 32 bytes, 16 hex digits.
kit_keys=""
keys_file="$(sed -n 's/^VORMALIN_KIT_PUBLIC_KEYS:FILEPATH=//p' build/win-gui/CMakeCache.txt)"
if [[ -n "$keys_file" ]]; then
  # As the build reads the file: blanks and line ends (CR LF too) around each line dropped,
  # a last line without its line end counted.
  while IFS= read -r line || [[ -n "$line" ]]; do
    line="${line//[[:space:]]/}"
    [[ -z "$line" || "$line" == \#* ]] && continue
    kit_keys+="${kit_keys:+, }$(printf '%s' "$line" | base64 -d | sha256sum | cut -c1-16)"
  done <"$keys_file"
fi
[[ -n "$kit_keys" ]] || echo "make-bundle: WARNING: NO KIT KEY (no VORMALIN_KIT_PUBLIC_KEYS): the program will not" \
  "check the kit's signature; see the README on signing the kit." >&2
[[ -n "$version" ]] || { echo "make-bundle: no project version in build/win-gui" >&2; exit 1; }

bundle="dist/VormalinManager-$version-windows-x64.zip"
rm -f "$bundle"  # a failure below leaves no bundle, not an old one
stage="$(mktemp -d /tmp/installer-bundle.XXXXXX)"
trap 'rm -rf "$stage"' EXIT
x86_64-w64-mingw32-strip -o "$stage/stripped.exe" build/win-gui/VormalinManager.exe
signed_by=""
if [[ -n "${VORMALIN_SIGN_PKCS12:-}" ]]; then
  password_file="${VORMALIN_SIGN_PASSWORD_FILE:-}"
  [[ -f "$VORMALIN_SIGN_PKCS12" ]] || { echo "make-bundle: no certificate file '$VORMALIN_SIGN_PKCS12'" >&2; exit 1; }
  [[ -n "$password_file" && -f "$password_file" ]] ||
    { echo "make-bundle: VORMALIN_SIGN_PASSWORD_FILE must name the file holding the certificate's password" >&2; exit 1; }
  timestamp=()
  [[ -n "${VORMALIN_SIGN_TIMESTAMP_URL:-}" ]] && timestamp=(-ts "$VORMALIN_SIGN_TIMESTAMP_URL")
  osslsigncode sign -pkcs12 "$VORMALIN_SIGN_PKCS12" -readpass "$password_file" -h sha256 \
      -n "Vormalin Manager" "${timestamp[@]}" -in "$stage/stripped.exe" -out "$stage/VormalinManager.exe" \
      >"$stage/sign.log" 2>&1 || { cat "$stage/sign.log" >&2; echo "make-bundle: signing failed" >&2; exit 1; }
  # The signature must hold before the bundle is made: digest, certificate chain, time stamp.
  trust=()
  [[ -n "${VORMALIN_SIGN_CAFILE:-}" ]] && trust=(-CAfile "$VORMALIN_SIGN_CAFILE")
  osslsigncode verify "${trust[@]}" -in "$stage/VormalinManager.exe" >"$stage/verify.log" 2>&1 ||
    { cat "$stage/verify.log" >&2; echo "make-bundle: the signed program does not verify" >&2; exit 1; }
  signed_by="$(sed -n 's/^[[:space:]]*Subject: //p' "$stage/verify.log" | head -1)"
  echo "make-bundle: signed (SHA-256${timestamp:+, time-stamped}) by $signed_by; the signature verifies" >&2
else
  [[ -z "${VORMALIN_SIGN_PASSWORD_FILE:-}${VORMALIN_SIGN_TIMESTAMP_URL:-}" ]] ||
    { echo "make-bundle: signing settings given but no VORMALIN_SIGN_PKCS12 certificate" >&2; exit 1; }
  mv "$stage/stripped.exe" "$stage/VormalinManager.exe"
  echo "make-bundle: WARNING: making an UNSIGNED bundle (no VORMALIN_SIGN_PKCS12). Windows will warn" \
       "\"Unknown publisher\" and Smart App Control may block it; see the README on signing." >&2
fi
rm -f "$stage/stripped.exe"
# The vendor reads it in Notepad: Windows line ends.
sed -e "s/@VERSION@/$version/" -e 's/$/\r/' app/windows/README-vendor.txt >"$stage/README.txt"
python3 tests/wine/exe_checks.py "$stage/VormalinManager.exe" "$version" >/dev/null

mkdir -p dist
(cd "$stage" && zip -q -X -9 "$root/$bundle" VormalinManager.exe README.txt)
echo "$bundle ($(stat -c %s "$bundle") bytes; VormalinManager.exe $(stat -c %s "$stage/VormalinManager.exe") bytes;" \
     "${signed_by:+signed by }${signed_by:-UNSIGNED}; ${kit_keys:+kit keys }${kit_keys:-NO KIT KEY})"
