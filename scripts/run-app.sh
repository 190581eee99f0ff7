#!/usr/bin/env bash
# Sets everything up on Debian 12 (as root), builds the program and opens it on the demo
# sandbox in ./sandbox: a copy of the program beside a sample kit, and a sample APPDATA with
# three terminals. Nothing outside the sandbox is touched. Delete ./sandbox to reset it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

scripts/install-deps.sh run
scripts/build.sh native VormalinManager  # the window alone: no tests, no benchmarks
sandbox="$(scripts/make-sandbox.sh build/native/VormalinManager "$root/sandbox")"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display to open the window on: run it in a virtual display with 'xvfb-run -a bash scripts/run-app.sh'." >&2
  exit 1
fi
echo "Opening the program on the demo sandbox in $sandbox"
cd "$sandbox"
APPDATA="$sandbox/appdata" exec "$sandbox/program/VormalinManager"
