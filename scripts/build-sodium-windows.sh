#!/usr/bin/env bash
# Builds a static libsodium for 64-bit Windows (mingw-w64) from Debian's own libsodium source,
# the same version and patches as the host's libsodium-dev. The result lives in a cache folder
# outside the checkout, named by version and options, and is reused when present. Prints the
# install prefix as its last line (for -DVORMALIN_SODIUM_PREFIX=...).
#
# Usage: scripts/build-sodium-windows.sh
# Environment: VORMALIN_SODIUM_CACHE  folder holding the builds (default /var/cache/vormalin-sodium)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cache_root="${VORMALIN_SODIUM_CACHE:-/var/cache/vormalin-sodium}"

version="$(dpkg-query -W -f='${Version}' libsodium-dev)"
options=(--host=x86_64-w64-mingw32 --disable-shared --enable-static --disable-pie --with-pic=no
         --enable-minimal=no --disable-ssp)
compiler=x86_64-w64-mingw32-gcc-posix
fingerprint="$( { printf '%s\n' "${options[@]}"; "$compiler" -dumpfullversion; } | sha256sum | cut -c1-10)"
name="sodium-${version//[^A-Za-z0-9.]/_}-mingw64-static-$fingerprint"
prefix="$cache_root/$name"

# One build at a time per cache.
mkdir -p "$cache_root"
exec 9>"$cache_root/.lock"
flock 9

# The marker is written last: a build that stopped half-way is never taken for a cache.
if [[ -f "$prefix/.complete" ]]; then
  echo "libsodium for Windows: reusing $prefix" >&2
  echo "$prefix"
  exit 0
fi

started=$SECONDS
work="$cache_root/.work-$name"
rm -rf "$work" "$prefix"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

echo "libsodium for Windows: fetching Debian's libsodium $version source" >&2
"$root/scripts/deb-src.sh" "$work" "libsodium=$version"
src="$(find "$work" -maxdepth 1 -type d -name 'libsodium-*' | head -1)"

# Debian's tarball is the git tree: no configure script until the autotools make it.
echo "libsodium for Windows: configuring and building into $prefix" >&2
(cd "$src" && ./autogen.sh -s >"$work/autogen.log" 2>&1) || { tail -30 "$work/autogen.log" >&2; exit 1; }
(cd "$src" && CC="$compiler" CFLAGS="-O2" ./configure --prefix="$prefix" "${options[@]}" >"$work/configure.log" 2>&1) \
  || { tail -40 "$work/configure.log" >&2; exit 1; }
make -C "$src" -j"$(nproc)" install >"$work/build.log" 2>&1 || { tail -40 "$work/build.log" >&2; exit 1; }

touch "$prefix/.complete"
# Builds of other versions or options are never used again.
find "$cache_root" -mindepth 1 -maxdepth 1 -type d -name 'sodium-*-mingw64-static-*' ! -name "$name" \
  -exec rm -rf {} +
printf 'libsodium for Windows: built in %ds (%s)\n' $((SECONDS - started)) "$prefix" >&2
echo "$prefix"
