#!/usr/bin/env bash
# Fetches a Debian source package into a folder: adds a deb-src entry with the archive
# settings of the existing binary entry when the machine has none.
# Usage: scripts/deb-src.sh FOLDER PACKAGE[=VERSION]   (as root; output in FOLDER/source.log)
set -euo pipefail
folder="$1"
package="$2"
src_list=/etc/apt/sources.list.d/vormalin-deb-src.sources
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ /etc/apt/sources.list; then
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$src_list"
  apt-get update -qq
fi
(cd "$folder" && apt-get source -qq "$package" >"$folder/source.log" 2>&1) \
  || { tail -20 "$folder/source.log" >&2; exit 1; }
