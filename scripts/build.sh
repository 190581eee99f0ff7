#!/usr/bin/env bash
# Configures and builds one lane. Usage: scripts/build.sh native|windows|windows-gui|sanitize [TARGET...]
# With targets (native, windows, sanitize), only those and what they need are built.
# INSTALLER_JOBS=N sets the number of parallel compile jobs (default: the number of cores).
# windows-gui: VormalinManager.exe (static, with a static Qt built once by
# scripts/build-qt-windows.sh) and the bare-window baseline, in build/win-gui; it trusts the
# kit keys of the file VORMALIN_KIT_PUBLIC_KEYS names (one kit-key.pub line each), if set.
# native, sanitize: the tests' kit key pair is made in VORMALIN_TEST_KIT_KEY_DIR/<lane> when
# that is set (scripts/run-tests.sh: a fresh temporary folder per run), else once in the
# build folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
lane="${1:-native}"
jobs="${INSTALLER_JOBS:-$(nproc)}"
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "INSTALLER_JOBS must be a whole number of 1 or more, not '$jobs'" >&2; exit 2; }
# ccache, where installed, makes rebuilds in other worktrees and lanes cheap; CI has none.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$root"  # paths below the checkout hash the same in every worktree
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
case "$lane" in
  native)   args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  windows)  args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"
                  -DINSTALLER_BUILD_GUI=OFF
                  -DVORMALIN_SODIUM_PREFIX="$("$root/scripts/build-sodium-windows.sh" | tail -1)") ;;
  sanitize) args=(-DCMAKE_BUILD_TYPE=Debug -DINSTALLER_SANITIZE=ON -DINSTALLER_BUILD_BENCH=OFF) ;;
  windows-gui)
    qt="$("$root/scripts/build-qt-windows.sh" | tail -1)"
    # Qt's toolchain file finds the static Qt and Debian's host moc/uic/rcc, then hands
    # over to the project's own mingw-w64 toolchain.
    args=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake"
          -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"
          -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
          -DVORMALIN_SODIUM_PREFIX="$("$root/scripts/build-sodium-windows.sh" | tail -1)"
          # The vendor's kit keys, compiled in (none when unset: the program checks no kit).
          -DVORMALIN_KIT_PUBLIC_KEYS="${VORMALIN_KIT_PUBLIC_KEYS:-}")
    # A build folder configured with another Qt (its options changed) keeps that Qt's
    # toolchain in its cache: it starts anew.
    if [[ -f "$root/build/win-gui/CMakeCache.txt" ]] &&
       ! grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$qt/lib/cmake/Qt6/qt.toolchain.cmake" "$root/build/win-gui/CMakeCache.txt"; then
      rm -rf "$root/build/win-gui"
    fi
    cmake -S "$root" -B "$root/build/win-gui" -G Ninja -Wno-dev "${args[@]}" "${launcher[@]}" >/dev/null
    targets=(VormalinManager bench_bare_window)
    # The window tests for Windows (offscreen platform, run under Wine) only on request:
    # INSTALLER_WINDOW_TESTS=1. They add minutes to every test run.
    [[ "${INSTALLER_WINDOW_TESTS:-0}" == 1 ]] && targets+=(window_tests)
    cmake --build "$root/build/win-gui" --parallel "$jobs" --target "${targets[@]}"
    exit 0 ;;
  *) echo "usage: $0 native|windows|windows-gui|sanitize" >&2; exit 2 ;;
esac
test_key_dir=""
if [[ "$lane" != windows && -n "${VORMALIN_TEST_KIT_KEY_DIR:-}" ]]; then
  test_key_dir="$VORMALIN_TEST_KIT_KEY_DIR/$lane"
  mkdir -p "$test_key_dir"
fi
[[ "$lane" == windows ]] || args+=(-DVORMALIN_TEST_KIT_KEY_DIR="$test_key_dir")
cmake -S "$root" -B "$root/build/$lane" -G Ninja -Wno-dev "${args[@]}" "${launcher[@]}" >/dev/null
only=()
for target in "${@:2}"; do only+=(--target "$target"); done
cmake --build "$root/build/$lane" --parallel "$jobs" "${only[@]}"
