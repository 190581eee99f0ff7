#!/usr/bin/env bash
# Gathers the window's texts into the translation files: every tr() text of app/ and every
# VORMALIN_TEXT template of the core (context "Message"). A new text joins each
# translations/vormalin_<language>.ts marked unfinished, for a translator (Qt Linguist, or
# by hand in the file); a text gone from the code leaves the files. The build compiles the
# files; the test command fails while any text is unfinished or a file is stale.
#
# Usage: scripts/update-translations.sh [folder]   (default: translations/; the test command
#        updates a copy in a folder of its own to see whether the files are up to date)
# Needs lupdate (Debian's qt6-l10n-tools: scripts/install-deps.sh run).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="$(cd "${1:-$root/translations}" && pwd)"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
[[ -x "$lupdate" ]] || { echo "lupdate not found at $lupdate: install qt6-l10n-tools" >&2; exit 2; }

# The languages of the window besides English (the source language), as core/base/languages.cpp
# and CMakeLists.txt list them.
languages=(ru zh_CN ja es pt_BR de tr ar)
files=()
for language in "${languages[@]}"; do files+=("$folder/vormalin_$language.ts"); done

# No line numbers in the files: moving code does not make them stale. The command line (cli/)
# speaks English only and is not scanned.
cd "$root"
"$lupdate" -silent -locations none -no-obsolete -source-language en \
  -tr-function-alias QT_TRANSLATE_NOOP+=VORMALIN_TEXT -extensions cpp,h -I "$root" -I "$root/core" \
  app core -ts "${files[@]}"
