#!/usr/bin/env bash
# Sets everything up on Debian 12 (as root) and runs every test: the native build with the
# window tests on Qt's offscreen platform, the core tests built for Windows under Wine, and the
# Windows program itself: built with a static Qt, bundled, and driven under Wine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

scripts/install-deps.sh test

# The static Qt for Windows is the longest build (about 25 minutes when not cached): it runs
# in the background from the start, so it also gets the cores the test runs leave idle.
qt_log="$(mktemp /tmp/installer-qt-build.XXXXXX)"
setsid scripts/build-qt-windows.sh >"$qt_log" 2>&1 &
qt_pid=$!  # leads its own process group: a failed run ends the whole Qt build with it
wineprefix=""
unpacked=""
signing=""
kit_key=""
cleanup() {
  [[ -n "$qt_pid" ]] && kill -- "-$qt_pid" 2>/dev/null
  rm -rf "$qt_log" ${wineprefix:+"$wineprefix"} ${unpacked:+"$unpacked"} ${signing:+"$signing"} ${kit_key:+"$kit_key"}
}
trap cleanup EXIT
# The tests' kit key pair, made anew for this run outside the checkout and never kept: each
# lane's build makes its own below this folder (only the object embedding it and the links
# are rebuilt); the Windows program and its Wine check use the native lane's.
kit_key="$(mktemp -d /tmp/installer-kit-key.XXXXXX)"
export VORMALIN_TEST_KIT_KEY_DIR="$kit_key"

echo "== Native build and tests"
scripts/build.sh native
(cd build/native && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)")

echo "== Windows build (mingw-w64) and tests under Wine"
scripts/build.sh windows
wineprefix="$(mktemp -d /tmp/installer-wine.XXXXXX)"
(cd build/windows && WINEPREFIX="$wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
   ctest --output-on-failure --timeout 300)

echo "== Sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer, leak checking) and tests"
# The window's end-to-end runs, the kill and power-cut tests and the Ansible play ran above
# on the native build; under the sanitizers they would only repeat it many times slower.
scripts/build.sh sanitize
(cd build/sanitize && QT_QPA_PLATFORM=offscreen \
   ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
   UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
   ctest --output-on-failure --parallel "$(nproc)" --exclude-regex 'window_e2e|window_fit_e2e|kill_e2e|power_cut_e2e|ansible_e2e')

echo "== Fuzz smoke run: each libFuzzer target on its seeds, then 20 s of fuzzing"
CC=clang CXX=clang++ cmake -S "$root" -B build/fuzz -G Ninja -Wno-dev -DINSTALLER_FUZZ=ON \
  -DINSTALLER_BUILD_GUI=OFF -DINSTALLER_BUILD_TESTS=OFF -DINSTALLER_BUILD_BENCH=OFF >/dev/null
cmake --build build/fuzz --target fuzz_config fuzz_origin fuzz_entries fuzz_recovery fuzz_manifest
for target in config origin entries recovery manifest; do
  scratch="$(mktemp -d)"
  extra=()
  [[ "$target" == config ]] && extra=(-dict=fuzz/config.dict)
  "build/fuzz/fuzz/fuzz_$target" "$scratch" "fuzz/corpus/fuzz_$target" "${extra[@]}" -max_total_time=20 \
    -timeout=10 -artifact_prefix=build/fuzz/ 2>"build/fuzz/$target.log" \
    || { tail -40 "build/fuzz/$target.log"; exit 1; }
  echo "fuzz_$target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "build/fuzz/$target.log")"
  rm -rf "$scratch"
done

echo "== Windows program: VormalinManager.exe with a static Qt (built once, then cached), its bundle, under Wine"
wait "$qt_pid" || { cat "$qt_log"; echo "the build of Qt for Windows failed" >&2; exit 1; }
qt_pid=""
cat "$qt_log"
# This run's kit key (the native lane's): the exe the zip ships trusts it, and the Wine check
# signs its kit with it (and changes a byte to see it refused). Exported: make-bundle.sh
# builds the lane again, with the same key.
export VORMALIN_KIT_KEY_PASSWORD_FILE="$kit_key/native/passphrase" VORMALIN_KIT_KEY="$kit_key/native/kit-key.secret"
export VORMALIN_KIT_PUBLIC_KEYS="$kit_key/native/kit-key.pub"
scripts/build.sh windows-gui
if [[ "${INSTALLER_WINDOW_TESTS:-0}" == 1 ]]; then
  (cd build/win-gui && WINEPREFIX="$wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
     ctest --output-on-failure --timeout 300 --tests-regex window_tests)
fi
# Signed as a vendor signs it, with a throw-away self-signed code-signing certificate (no
# time stamp: the tests have no network).
signing="$(mktemp -d /tmp/installer-signing.XXXXXX)"
openssl rand -hex 16 | tr -d '\n' >"$signing/password"
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$signing/key.pem" -out "$signing/cert.pem" -days 2 \
  -subj "/CN=Vormalin Manager test signing" -addext extendedKeyUsage=codeSigning \
  -addext keyUsage=critical,digitalSignature 2>/dev/null
openssl pkcs12 -export -inkey "$signing/key.pem" -in "$signing/cert.pem" -out "$signing/cert.p12" \
  -passout "file:$signing/password"
bundle="$(VORMALIN_SIGN_PKCS12="$signing/cert.p12" VORMALIN_SIGN_PASSWORD_FILE="$signing/password" \
          VORMALIN_SIGN_CAFILE="$signing/cert.pem" scripts/make-bundle.sh | tail -1 | cut -d' ' -f1)"
unpacked="$(mktemp -d /tmp/installer-bundle-check.XXXXXX)"
unzip -q "$bundle" -d "$unpacked"
# The exe the zip ships carries the signature, and it verifies against that certificate.
osslsigncode verify -CAfile "$signing/cert.pem" -in "$unpacked/VormalinManager.exe" | grep -E "Subject|verification|Succeeded"
# The checks run the exe the zip ships.
python3 tests/wine/exe_checks.py "$unpacked/VormalinManager.exe" \
  "$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/win-gui/CMakeCache.txt)"
tests/wine/wine_checks.sh "$unpacked/VormalinManager.exe" demo/installer_config.json \
  build/native/tools/sign_kit/vormalin-sign-kit
