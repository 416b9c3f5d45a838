#!/usr/bin/env bash
# Installs a build into a scratch folder and checks what a desktop looks for:
# both programs, and a desktop entry, icons and metainfo that share one id.
# Usage: check_install.sh CMAKE BUILD_FOLDER APP_ID [APPSTREAMCLI]
set -euo pipefail
cmake=$1 build=$2 id=$3 appstreamcli=${4:-}

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root "$cmake" --install "$build" --prefix /usr >/dev/null
usr=$root/usr

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for program in tollmere tollmere-cli; do
    [ -x "$usr/bin/$program" ] || fail "bin/$program is not installed"
done
[ -f "$usr/share/man/man1/tollmere-cli.1" ] || fail "the manual page of tollmere-cli is not installed"
# The manual page in each language the program speaks, its sections named in
# that language.
for language_heading in de:BESCHREIBUNG fr:COMMANDES nl:BESCHRIJVING; do
    page=$usr/share/man/${language_heading%%:*}/man1/tollmere-cli.1
    grep -qx ".SH ${language_heading#*:}" "$page" 2>/dev/null ||
        fail "no manual page in ${language_heading%%:*} with its sections in that language: $page"
done
[ -f "$usr/share/doc/tollmere/copyright" ] || fail "the copyright file is not installed in share/doc/tollmere"

desktop=$usr/share/applications/$id.desktop
[ -f "$desktop" ] || fail "no desktop entry $id.desktop"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$usr/bin/$exec" ] || fail "the desktop entry starts '$exec', which is not installed"

metainfo=$usr/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo $id.metainfo.xml"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo has another id than $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
for words in "speech synthesis" recording English German French Dutch; do
    grep -qi "$words" "$metainfo" || fail "the metainfo's description does not name $words"
done

icons=$usr/share/icons/hicolor
grep -q "<svg" "$icons/scalable/apps/$id.svg" || fail "no scalable icon $id.svg"
for size in 16 32 48; do
    png=$icons/${size}x${size}/apps/$id.png
    [ -f "$png" ] || fail "no ${size}x$size icon"
    # A PNG's width and height stand, big-endian, at bytes 16 to 23.
    read -r signature width height < <(od -An -tu1 -N24 "$png" | tr -s ' \n' ' ' |
        awk '{ print $2 $3 $4, $17*16777216 + $18*65536 + $19*256 + $20,
                              $21*16777216 + $22*65536 + $23*256 + $24 }')
    [ "$signature" = "807871" ] || fail "$png is no PNG"
    [ "$width x $height" = "$size x $size" ] || fail "$png is $width x $height pixels, not $size x $size"
done

if [ -n "$appstreamcli" ]; then
    "$appstreamcli" validate-tree --no-net --explain "$usr" || fail "appstreamcli finds fault with the installed files"
fi
echo "installed files are complete and consistent"
