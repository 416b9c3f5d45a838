#!/usr/bin/env bash
# Installs the Debian packages that the build, the program and the tests need,
# skipping those already present.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev
    libgtest-dev libgmock-dev
    clang-14 libclang-rt-14-dev clang-format-14
    desktop-file-utils appstream dpkg-dev file
    qt6-multimedia-dev libsndfile1-dev libsoxr-dev libvorbis-dev libogg-dev libebur128-dev libespeak-ng-dev espeak-ng-data espeak-ng strace
    pulseaudio pulseaudio-utils xvfb xauth at-spi2-core python3-pyatspi dbus-x11 openbox x11-utils vorbis-tools sox
    fonts-liberation fonts-dejavu-core fonts-cantarell fonts-noto-core
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
