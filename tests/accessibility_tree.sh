#!/usr/bin/env bash
# Runs accessibility_tree.py against the real program, as a screen reader
# would meet it: in a session bus of its own, on a virtual X display, with the
# accessibility bus running. Usage: accessibility_tree.sh PATH-TO-TOLLMERE
# The screen is TOLLMERE_SCREEN (default 1920x1080), the scale QT_SCALE_FACTOR.
# Exits 77 (skipped) when xvfb-run, dbus-run-session or pyatspi is missing.
set -euo pipefail

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3 # Debian's, which has pyatspi

if [ "${TOLLMERE_IN_SESSION:-}" != 1 ]; then
    for tool in xvfb-run dbus-run-session openbox xprop; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIPPED: $tool is missing (Debian packages xvfb, dbus, openbox, x11-utils)"
            exit 77
        fi
    done
    if ! "$python" -c 'import pyatspi' 2>/dev/null; then
        echo "SKIPPED: pyatspi is missing (Debian package python3-pyatspi)"
        exit 77
    fi
    export TOLLMERE_IN_SESSION=1 TOLLMERE_SCREEN=${TOLLMERE_SCREEN:-1920x1080}
    exec dbus-run-session -- xvfb-run -a -s "-screen 0 ${TOLLMERE_SCREEN}x24" "$0" "$program"
fi

# Inside the session: the accessibility bus, then the checks.
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
if [ -z "$launcher" ]; then
    echo "SKIPPED: at-spi-bus-launcher is missing (Debian package at-spi2-core)"
    exit 77
fi
"$launcher" --launch-immediately &
launcher_pid=$!
trap 'kill "$launcher_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
# A window manager, as on a desktop: it frames the windows and gives the focus.
# It must run before the program maps its window, or the window may never be
# given the focus. The display may not take connections at the very first
# moment, and then openbox gives up: it is started again until it runs.
wm_pid=""
trap 'kill "$launcher_pid" $wm_pid 2>/dev/null || true' EXIT
wm_ready=""
for _ in $(seq 300); do
    if [ -z "$wm_pid" ] || ! kill -0 "$wm_pid" 2>/dev/null; then
        openbox --sm-disable >/dev/null 2>&1 &
        wm_pid=$!
    fi
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && wm_ready=1 && break
    sleep 0.1
done
if [ -z "$wm_ready" ]; then
    echo "FAIL the window manager did not start within 30 s"
    exit 1
fi
export GTK_A11Y=atspi NO_AT_BRIDGE=0
"$python" "$here/accessibility_tree.py" "$program"
