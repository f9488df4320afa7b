#!/usr/bin/env bash
# Installs the Debian packages that building, testing and taking screenshots
# (under a window manager, so that the window frames show) need. Installs
# only what is missing, so it is cheap to run every time.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools
    libsimpleini-dev libicu-dev libjpeg62-turbo-dev
    fonts-liberation2
    xvfb xauth imagemagick openbox
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
