#!/usr/bin/env bash
# No program, module or test binary finds a library in the folder it is
# started from. Every ELF file of the build tree, and of an installation into
# a scratch folder, has only absolute (or $ORIGIN) entries in its RUNPATH and
# RPATH: the dynamic loader reads an empty or relative entry as a folder
# relative to the current one. Then a library planted in the current folder
# under every name the programs need is neither found by the loader nor run
# by tollmere-cli, which also loads its sound module (and libespeak-ng with
# it) for speak.
# Usage: library_paths.sh CMAKE BUILD_FOLDER PLANTED_LIBRARY TOLLMERE TOLLMERE_CLI SOUND_MODULE
set -euo pipefail
cmake=$1 build=$2 planted=$3 window=$4 cli=$5 module=$6

for tool in readelf file; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing" >&2; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Every RUNPATH and RPATH entry of one ELF file is absolute or starts at $ORIGIN.
check_run_paths() {
    local elf=$1 paths entry
    paths=$(readelf -d "$elf" 2>/dev/null |
        sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\1 \2/p')
    [ -n "$paths" ] || return 0
    while read -r kind list; do
        # An empty list, a leading, trailing or doubled colon: an empty entry.
        if [ -z "$list" ] || [[ $list == :* || $list == *: || $list == *::* ]]; then
            fail "$elf: its $kind [$list] has an empty entry (the current folder)"
            continue
        fi
        IFS=: read -ra entries <<<"$list"
        for entry in "${entries[@]}"; do
            case $entry in
            /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
            *) fail "$elf: its $kind [$list] has the relative entry '$entry'" ;;
            esac
        done
    done <<<"$paths"
}

check_tree() {
    local tree=$1 count=0 elf
    while IFS= read -r -d '' elf; do
        if file -b "$elf" | grep -q '^ELF'; then
            check_run_paths "$elf"
            count=$((count + 1))
        fi
    done < <(find "$tree" -path '*/CMakeFiles' -prune -o -type f \
        \( -perm -u+x -o -name '*.so' -o -name '*.so.*' \) -print0)
    [ "$count" -gt 0 ] || fail "no ELF file found in $tree"
    echo "$count ELF files in $tree checked"
}

check_tree "$build"
DESTDIR=$scratch/installed "$cmake" --install "$build" --prefix /usr >/dev/null
check_tree "$scratch/installed"

# The planted library, under the name of every library the programs need.
here=$scratch/here
mkdir "$here"
for elf in "$window" "$cli" "$module"; do
    readelf -d "$elf" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'
done | sort -u | while read -r needed; do
    cp "$planted" "$here/$needed"
done
[ -f "$here/libespeak-ng.so.1" ] || fail "the sound module does not need libespeak-ng.so.1; the plant misses it"
cd "$here"

# What the loader would take, without running the programs: every library
# by an absolute path ("libz.so.1 => /lib/.../libz.so.1"). One it finds by an
# empty entry shows without one ("libz.so.1 (0x...)").
for elf in "$window" "$cli" "$module"; do
    trace=$(LD_TRACE_LOADED_OBJECTS=1 /lib64/ld-linux-x86-64.so.2 "$elf" 2>&1) ||
        fail "$elf: the loader cannot list its libraries: $trace"
    if taken=$(grep -v -E '^\s*(linux-vdso\.so\.[0-9]+|/\S+) \(0x|=> /' <<<"$trace"); then
        fail "$elf takes a library from the current folder: $taken"
    fi
done

# tollmere-cli run, and speak, which loads the sound module by its own path.
version=$("$cli" --version) || fail "tollmere-cli --version failed beside the planted libraries"
[[ $version == Tollmere\ * ]] || fail "tollmere-cli --version said '$version'"
mkdir "$scratch/voice"
speak_status=0
speak=$("$cli" speak "$scratch/voice" --language xx 2>&1) || speak_status=$?
[ "$speak_status" -eq 1 ] || fail "speak with an unknown language exited $speak_status: $speak"
[[ $speak == *xx* ]] || fail "speak did not name the unknown language: $speak"
[ ! -e planted-library-ran ] || fail "a library planted in the current folder ran inside tollmere-cli"

[ "$failures" -eq 0 ] || exit 1
echo "no library is taken from the current folder"
