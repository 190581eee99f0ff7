#!/usr/bin/env bash
# Sets everything up on Debian 12 (as root), builds the program and opens it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

scripts/install-deps.sh run
scripts/build.sh native

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display to open the window on: run it in a virtual display with 'xvfb-run -a bash scripts/run-app.sh'." >&2
  exit 1
fi
exec build/native/VormalinManager
