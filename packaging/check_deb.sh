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
    "usr/share/icons/hicolor/48x48/apps/$id.png" usr/share/man/man1/tollmere-cli.1; do
    grep -qx "\./$file" <<<"$contents" || fail "the package lacks /$file"
done
echo "$(basename "$deb") holds both programs and the desktop files"
