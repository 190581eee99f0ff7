#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need (as root).
# Usage: scripts/install-deps.sh run|test
set -euo pipefail

common=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
        nlohmann-json3-dev libutfcpp-dev libsodium-dev xvfb xauth fonts-dejavu-core
        qt6-gtk-platformtheme
        # The window's translations: lupdate and lrelease, and Qt's own translations.
        qt6-l10n-tools qt6-translations-l10n)
case "${1:-test}" in
  run)  packages=("${common[@]}") ;;
  test) packages=("${common[@]}" googletest libgtest-dev g++-mingw-w64-x86-64-posix wine wine64
                  xdotool x11-utils python3-xlib imagemagick zip unzip dpkg-dev clang libclang-rt-14-dev util-linux
                  osslsigncode openssl strace unicode-data
                  # The power-cut test: ext4 images on loop devices.
                  e2fsprogs mount
                  # The static libsodium for Windows: Debian's source, which needs the autotools.
                  autoconf automake libtool
                  ansible-core ansible ansible-lint python3-jsonschema
                  # A window manager and a panel that reserves space, for the window-fit check.
                  openbox tint2
                  # The role's plays over real SSH: an sshd of the test's own and its client;
                  # become to the trader's account through sudo (acl for Ansible's module files).
                  openssh-server openssh-client sudo acl
                  # Chinese, Japanese and Arabic for the window tests' metrics and the screenshots.
                  fonts-wqy-microhei fonts-ipafont-gothic fonts-kacst-one) ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
