#!/usr/bin/env bash
# Sets everything up on Debian 12 (as root) and runs every test: the native build with the
# window tests on Qt's offscreen platform, and the core tests built for Windows under Wine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

scripts/install-deps.sh test

echo "== Native build and tests"
scripts/build.sh native
(cd build/native && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)")

echo "== Windows build (mingw-w64) and tests under Wine"
scripts/build.sh windows
wineprefix="$(mktemp -d /tmp/installer-wine.XXXXXX)"
trap 'rm -rf "$wineprefix"' EXIT
(cd build/windows && WINEPREFIX="$wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
   ctest --output-on-failure --timeout 300)

echo "== Sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer, leak checking) and tests"
scripts/build.sh sanitize
(cd build/sanitize && QT_QPA_PLATFORM=offscreen \
   ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
   UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
   ctest --output-on-failure --parallel "$(nproc)" --exclude-regex window_e2e)
