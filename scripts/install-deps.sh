#!/usr/bin/env bash
# Installs the Debian packages that are missing, skipping those already
# present. What to install for:
#
#   scripts/install-deps.sh run    building and running the two programs
#   scripts/install-deps.sh test   the above, and the tests, fuzzing and
#                                  benchmarks (the default)
set -euo pipefail

purpose="${1:-test}"

run_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev qt6-multimedia-dev libpulse-dev
    # libvorbis-dev brings vorbis, vorbisenc and vorbisfile (chained Ogg streams)
    libsndfile1-dev libsoxr-dev libvorbis-dev libogg-dev libebur128-dev libmpg123-dev
    libspeexdsp-dev
    # libcrypto's SHA-256, for checking what goes onto a device: CMake's
    # OpenSSL package (its headers and libcrypto)
    libssl-dev
    libespeak-ng-dev espeak-ng-data
    # Qt's translation tools: lrelease and lupdate (qt6-l10n-tools), CMake's
    # Qt6 LinguistTools package (qt6-tools-dev), Qt's own translations
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    fonts-liberation
)
test_packages=(
    libgtest-dev libgmock-dev
    clang-14 libclang-rt-14-dev clang-format-14
    desktop-file-utils appstream dpkg-dev file strace
    # python3: CMake's Python3 Interpreter, for the translation check and
    # the accessibility test
    python3 pulseaudio pulseaudio-utils xvfb xauth at-spi2-core python3-pyatspi dbus-x11 openbox x11-utils
    vorbis-tools sox mpg123 espeak-ng
    # a real FAT32 device for the device tests: mkfs.vfat, and fusefat to
    # mount it without root's mount (and to pull it out by ending it)
    dosfstools fusefat
    # a card that does not keep what is written to it: a small FUSE layer
    python3-fusepy
    fonts-dejavu-core fonts-cantarell fonts-noto-core
)

case "$purpose" in
run) packages=("${run_packages[@]}") ;;
test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "install-deps.sh: say run or test, not '$purpose'" >&2
    exit 2
    ;;
esac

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
