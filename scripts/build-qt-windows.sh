#!/usr/bin/env bash
# Builds a static Qt for 64-bit Windows (mingw-w64) from Debian's own qt6-base source, the
# same version and patches as the host Qt whose moc/uic/rcc it uses. The result lives in a
# cache folder outside the checkout, named by Qt version and options, and is reused when
# present. Prints the install prefix as its last line.
#
# Usage: scripts/build-qt-windows.sh
# Environment: VORMALIN_QT_CACHE  folder holding the builds (default /var/cache/vormalin-qt)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cache_root="${VORMALIN_QT_CACHE:-/var/cache/vormalin-qt}"

# The host Qt's Debian version: the source must match it, its tools build the target Qt.
qt_version="$(dpkg-query -W -f='${Version}' libqt6core6)"
options=(
  -static -release -qt-host-path /usr -xplatform win32-g++
  # -Os: the program is small and its Qt is most of the exe; the window's speed is bound by
  # the text stack, not by Qt's code generation.
  -optimize-size
  -nomake examples -nomake tests
  -no-dbus -no-opengl -no-icu
  -no-feature-network -no-feature-sql -no-feature-xml -no-feature-printsupport -no-feature-concurrent
  # Debian's tarball lacks wintab.
  -no-feature-tabletevent
  # Text goes through GDI; without direct2d, directwrite3 must go too or the windows plugin
  # misses QWindowsDirectWriteFontDatabase at link time.
  -no-feature-direct2d -no-feature-directwrite3
  # Bundled libraries only: nothing may pull a DLL of the mingw sysroot into the program.
  -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-freetype
  # What the program never reaches (nm of the exe before and after, docs/benchmarks.md): it
  # shows no JPEG or GIF image, draws with Fusion through its own proxy style and never sets
  # a style sheet, has no graphics view, hashes nothing with SHA-3, and neither reads nor
  # writes ODF, PDF or Markdown.
  -no-libjpeg -no-gif
  -no-feature-style-windowsvista -no-feature-style-stylesheet -no-feature-cssparser
  -no-feature-graphicsview -no-feature-sha3-fast
  -no-feature-textodfwriter -no-feature-pdf -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
)
toolchain="$root/cmake/mingw-w64-x86_64-qt-build.cmake"
fingerprint="$( { printf '%s\n' "${options[@]}"; cat "$root/cmake/mingw-w64-x86_64.cmake" "$toolchain";
                  x86_64-w64-mingw32-g++-posix -dumpfullversion; } | sha256sum | cut -c1-10)"
name="qt-${qt_version//[^A-Za-z0-9.]/_}-mingw64-static-$fingerprint"
prefix="$cache_root/$name"

# One build at a time per cache: a second test run on the machine waits for the first's Qt
# instead of deleting its half-built tree.
mkdir -p "$cache_root"
exec 9>"$cache_root/.lock"
flock 9

# The marker is written last: a build that stopped half-way is never taken for a cache.
if [[ -f "$prefix/.complete" ]]; then
  echo "Qt for Windows: reusing $prefix" >&2
  echo "$prefix"
  exit 0
fi

started=$SECONDS
mkdir -p "$cache_root"
work="$cache_root/.work-$name"
rm -rf "$work" "$prefix"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

echo "Qt for Windows: fetching Debian's qt6-base $qt_version source" >&2
"$root/scripts/deb-src.sh" "$work" "qt6-base=$qt_version"
src="$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)"

echo "Qt for Windows: configuring and building into $prefix (20-30 minutes on 2 cores)" >&2
mkdir -p "$work/build"
(cd "$work/build" && "$src/configure" -prefix "$prefix" "${options[@]}" -- -G Ninja \
   -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
   -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$work/configure.log" 2>&1) \
  || { tail -60 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 \
  || { grep -B2 -A20 -m3 'FAILED:' "$work/build.log" >&2 || tail -60 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >/dev/null

# Users of the cache name their own chain-loaded toolchain (QT_CHAINLOAD_TOOLCHAIN_FILE), so
# the cache does not depend on the checkout that built it.
touch "$prefix/.complete"
# Builds of other options or versions are never used again: their folders go (about 300 MB
# each). Under the lock, so no other run is building or reading one meanwhile.
find "$cache_root" -mindepth 1 -maxdepth 1 -type d -name 'qt-*-mingw64-static-*' ! -name "$name" \
  -exec rm -rf {} +
elapsed=$((SECONDS - started))
printf 'Qt for Windows: built in %dm%02ds (%s)\n' $((elapsed / 60)) $((elapsed % 60)) "$prefix" >&2
echo "$prefix"
