#!/usr/bin/env bash
# Gives a Wine prefix a sans-serif UI face under the name Windows programs ask for. Debian's
# Wine loads neither its own Tahoma nor anything named "Segoe UI", so text asked for in those
# fell back to a serif face. Wine's font replacements show DejaVu Sans (fonts-dejavu-core)
# under both names.
# Usage: scripts/wine-fonts.sh   (WINEPREFIX set, the prefix made; run inside the display)
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX is not set}"
for face in "Segoe UI" "Tahoma"; do
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /t REG_SZ /d "DejaVu Sans" /f >/dev/null 2>&1
done
