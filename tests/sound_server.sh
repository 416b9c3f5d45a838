#!/usr/bin/env bash
# Runs a command against a PulseAudio sound server of its own: a null sink
# named "test" (whose monitor the command may record) as the default output,
# and a 440 Hz sine named "sine" as the default input (a known signal that
# never falls silent, for what records), with a second input, a 1000 Hz sine
# named "high" (which input a take came from shows in its frequency),
# reached through a socket in a temporary folder. The server's process id is
# in TOLLMERE_SOUND_SERVER_PID, for a command that ends it to see what
# happens then. The server is stopped when the command ends.
# Usage: sound_server.sh COMMAND [ARGUMENTS...]
# Exits 77 (skipped) when pulseaudio is not installed.
set -euo pipefail

if ! command -v pulseaudio >/dev/null; then
    echo "SKIPPED: pulseaudio is missing (Debian package pulseaudio)"
    exit 77
fi
for tool in pactl parec pacat; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing (Debian package pulseaudio-utils): scripts/install-deps.sh installs it"
        exit 1
    fi
done

dir=$(mktemp -d)
server_pid=""
keeper_pid=""
cleanup() {
    if [ -n "$keeper_pid" ]; then
        kill "$keeper_pid" 2>/dev/null || true
        wait "$keeper_pid" 2>/dev/null || true
    fi
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$dir"
}
trap cleanup EXIT

export HOME=$dir PULSE_RUNTIME_PATH=$dir/runtime PULSE_STATE_PATH=$dir/state
export PULSE_SERVER=unix:$dir/native
export XDG_RUNTIME_DIR=$dir/runtime XDG_CONFIG_HOME=$dir/config
mkdir -p "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH" "$XDG_CONFIG_HOME"
chmod 700 "$PULSE_RUNTIME_PATH"
# No client may start a server of its own (autospawn) or find another one.
printf 'autospawn = no\n' >"$dir/client.conf"
export PULSE_CLIENTCONFIG=$dir/client.conf

pulseaudio --daemonize=no --system=false --exit-idle-time=-1 --disallow-exit \
    --disallow-module-loading -n --use-pid-file=no --log-target=stderr --log-level=error \
    --load="module-null-sink sink_name=test" \
    --load="module-sine-source source_name=sine rate=48000 frequency=440" \
    --load="module-sine-source source_name=high rate=48000 frequency=1000" \
    --load="module-native-protocol-unix socket=$dir/native auth-anonymous=1" 2>"$dir/server.log" &
server_pid=$!
export TOLLMERE_SOUND_SERVER_PID=$server_pid

for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    if ! kill -0 "$server_pid" 2>/dev/null; then
        echo "The sound server did not start:"
        cat "$dir/server.log"
        exit 1
    fi
    sleep 0.1
done
pactl set-default-sink test
pactl set-default-source sine

# A null sink with no stream plays in blocks of 2 s, and takes a new stream's
# lower latency only once its current block ends: the first sound after a
# pause would come out up to 2 s late. A sound card's sink, or PipeWire's,
# starts a new stream at the latency it asks for. A silent stream of low
# latency keeps the test sink running the same way for the whole run.
pacat --playback --raw --latency-msec=20 --device=test /dev/zero 2>/dev/null &
keeper_pid=$!
# Until the sink's block of 2 s has ended and it runs at that latency.
for _ in $(seq 50); do
    latency=$(pactl list sinks | sed -n 's/^\s*Latency: \([0-9]*\) usec.*/\1/p' | head -1)
    [ -n "$latency" ] && [ "$latency" -lt 100000 ] && break
    sleep 0.1
done

"$@"
