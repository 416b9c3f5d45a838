#!/usr/bin/env bash
# Builds the .deb with cpack into a scratch folder and checks what it holds
# and that dpkg-shlibdeps has filled in the libraries the programs need.
# Usage: check_deb.sh CPACK BUILD_FOLDER APP_ID
set -euo pipefail
cpack=$1 build=$2 id=$3

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if ! "$cpack" --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log" >&2
    fail "cpack could not build the package"
fi
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack wrote no single .deb: ${debs[*]}"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = tollmere ] || fail "the package is not named tollmere"
echo "Version: $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libpulse0 libsndfile1 libsoxr0 libespeak-ng1 fonts-liberation; do
    [[ ", $depends," == *", $library "* || ", $depends," == *", $library,"* ]] ||
        fail "the package does not depend on $library"
done

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for file in usr/bin/tollmere usr/bin/tollmere-cli \
    "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
    "usr/share/icons/hicolor/scalable/apps/$id.svg" \
    "usr/share/icons/hicolor/16x16/apps/$id.png" "usr/share/icons/hicolor/32x32/apps/$id.png" \
    "usr/share/icons/hicolor/48x48/apps/$id.png" usr/share/man/man1/tollmere-cli.1 \
    usr/share/man/de/man1/tollmere-cli.1 usr/share/man/fr/man1/tollmere-cli.1 \
    usr/share/man/nl/man1/tollmere-cli.1 \
    usr/share/doc/tollmere/copyright; do
    grep -qx "\./$file" <<<"$contents" || fail "the package lacks /$file"
done

# The copyright file in Debian's machine-readable form: its format first, and
# every paragraph of files with their copyright and licence.
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/tollmere/copyright)
head -n1 <<<"$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file does not name its machine-readable format"
awk -v RS= '/(^|\n)Files:/ && !(/\nCopyright:/ && /\nLicense:/) { bad = 1 } END { exit bad }' <<<"$copyright" ||
    fail "a Files paragraph of the copyright file lacks its Copyright or License"

# The description says what the program does, in the words a search finds.
description=$(dpkg-deb -f "$deb" Description)
for words in "speech synthesis" recording English German French Dutch; do
    grep -qi "$words" <<<"$description" || fail "the package's description does not name $words"
done
echo "$(basename "$deb") holds both programs and the desktop files"
