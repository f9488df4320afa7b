#!/usr/bin/env bash
# Installs the Debian packages that building, testing and taking screenshots
# (under a window manager, so that the window frames show) need, and any
# further packages named as arguments (such as those only fuzzing or checking
# the Debian package needs). Installs only what is missing, so it is cheap to
# run every time.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools
    # the window's translations: lupdate and lrelease, CMake's Qt6LinguistTools,
    # and Qt's own catalogs of its dialogs, which the editor loads
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libsimpleini-dev libicu-dev libjpeg62-turbo-dev
    # the toolkit's workbooks: ZIP archives
    libzip-dev
    fonts-liberation2
    xvfb xauth imagemagick openbox
    # the screen reader's test: the desktop's accessibility bus, its Python
    # client, a session bus to run it on and a keyboard to press keys with
    at-spi2-core python3-pyatspi dbus-daemon xdotool
    # the install and package tests: validators, the MIME database, CPack's
    # dependency search
    desktop-file-utils appstream shared-mime-info dpkg-dev file
    # the toolkit's zsh completion, read by the shell it is for
    zsh
    # the toolkit's spreadsheet round trip: Calc without a window, the
    # smallest packages that open and save a CSV headless
    libreoffice-calc-nogui
    "$@"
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
