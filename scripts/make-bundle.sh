#!/usr/bin/env bash
# Makes the Windows bundle dist/VormalinManager-<version>-windows-x64.zip: the stripped,
# static VormalinManager.exe and the vendor's text on laying out the kit beside it.
# Sets everything up on Debian 12 (as root); the static Qt is built once and cached.
# Usage: scripts/make-bundle.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

scripts/install-deps.sh test
scripts/build.sh windows-gui
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/win-gui/CMakeCache.txt)"
[[ -n "$version" ]] || { echo "make-bundle: no project version in build/win-gui" >&2; exit 1; }

stage="$(mktemp -d /tmp/installer-bundle.XXXXXX)"
trap 'rm -rf "$stage"' EXIT
x86_64-w64-mingw32-strip -o "$stage/VormalinManager.exe" build/win-gui/VormalinManager.exe
# The vendor reads it in Notepad: Windows line ends.
sed -e "s/@VERSION@/$version/" -e 's/$/\r/' app/windows/README-vendor.txt >"$stage/README.txt"
python3 tests/wine/exe_checks.py "$stage/VormalinManager.exe" "$version" >/dev/null

mkdir -p dist
bundle="dist/VormalinManager-$version-windows-x64.zip"
rm -f "$bundle"
(cd "$stage" && zip -q -X -9 "$root/$bundle" VormalinManager.exe README.txt)
echo "$bundle ($(stat -c %s "$bundle") bytes; VormalinManager.exe $(stat -c %s "$stage/VormalinManager.exe") bytes)"
