#!/usr/bin/env bash
# Configures and builds one lane. Usage: scripts/build.sh native|windows|sanitize
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
lane="${1:-native}"
case "$lane" in
  native)   args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  windows)  args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"
                  -DINSTALLER_BUILD_GUI=OFF) ;;
  sanitize) args=(-DCMAKE_BUILD_TYPE=Debug -DINSTALLER_SANITIZE=ON -DINSTALLER_BUILD_BENCH=OFF) ;;
  *) echo "usage: $0 native|windows|sanitize" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$root/build/$lane" -G Ninja -Wno-dev "${args[@]}" >/dev/null
cmake --build "$root/build/$lane" --parallel "$(nproc)"
