#!/usr/bin/env bash
# Installs what running needs, builds the program (once configured, only what
# changed) and starts it. The programs are build/release/ui/tollmere and
# build/release/cli/tollmere-cli.
set -euo pipefail
cd "$(dirname "$0")/.."

# The window needs a display; say so before anything is installed or built.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "run.sh: there is no display to show the window on (neither DISPLAY nor" >&2
    echo "WAYLAND_DISPLAY is set). Start it from a desktop session, or over ssh -X." >&2
    echo "The command line needs none: build it with" >&2
    echo "  scripts/install-deps.sh run && cmake --preset release && cmake --build --preset release" >&2
    echo "and run build/release/cli/tollmere-cli --help." >&2
    exit 1
fi

scripts/install-deps.sh run
[ -f build/release/CMakeCache.txt ] || cmake --preset release
cmake --build --preset release
echo "run.sh: starting build/release/ui/tollmere (the command line is build/release/cli/tollmere-cli)"
exec build/release/ui/tollmere "$@"
