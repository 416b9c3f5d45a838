#!/usr/bin/env bash
# tollmere-cli play, heard on the sound server that sound_server.sh starts:
# a sound file, a slot's sound from a data file and a voice folder played as
# sentences each play to their end
# (the command returns no sooner than the sound lasts, and no later than
# 0.3 s after its end) and reach the sink;
# a file that is no sound is refused with status 1; Ctrl+C stops a long sound
# within half a second (checked with a margin) and ends the program by SIGINT.
# Usage (through sound_server.sh): cli_play.sh TOLLMERE_CLI
set -euo pipefail
cli=$1
command -v sox >/dev/null || { echo "SKIPPED: sox is missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sox -n -r 22050 -c 1 -b 16 "$work/tone.wav" synth 1.0 sine 440 vol 0.5
# A data file of 140 modules whose slot 0 on a TomTom GO (module 110) wraps the tone.
python3 - "$work/tone.wav" "$work/data.chk" <<'PY'
import struct, sys
sound = open(sys.argv[1], "rb").read()
padded = (len(sound) + 3) // 4 * 4
wrapped = bytes([1, 0]) + struct.pack(">H", (padded + 12) // 4) + struct.pack(">III", 1, 8, len(sound)) \
    + sound + b"\0" * (padded - len(sound))
modules = [bytes([k % 256]) * 8 for k in range(140)]
modules[109] = wrapped
offset = 4 * (140 + 2)
offsets = []
for module in modules:
    offsets.append(offset)
    offset += len(module)
offsets.append(offset)
with open(sys.argv[2], "wb") as out:
    out.write(struct.pack(">I", 140) + b"".join(struct.pack(">I", o) for o in offsets) + b"".join(modules))
PY

failed=0
heard() { # name, the seconds the sound lasts, then the command's arguments
    local name=$1 seconds=$2
    shift 2
    parec -d test.monitor --file-format=wav "$work/$name.rec.wav" &
    local recorder=$!
    sleep 0.3
    local start end
    start=$(date +%s.%N)
    if ! "$cli" "$@" >"$work/$name.out" 2>"$work/$name.err"; then
        echo "FAIL $name: status $?"; cat "$work/$name.err"; failed=1
    fi
    end=$(date +%s.%N)
    sleep 0.3
    kill "$recorder"; wait "$recorder" 2>/dev/null || true
    local elapsed rms
    elapsed=$(python3 -c "print(f'{$end - $start:.3f}')")
    rms=$(sox "$work/$name.rec.wav" -n stat 2>&1 | sed -n 's/^RMS *amplitude: *//p')
    echo "$name: returned after $elapsed s; RMS of the recording $rms"
    python3 -c "import sys; sys.exit(0 if $elapsed >= $seconds else 1)" || { echo "FAIL $name: returned before the sound's end"; failed=1; }
    # At most 0.3 s after the sound's end, with 0.2 s for the program to start.
    python3 -c "import sys; sys.exit(0 if $elapsed <= $seconds + 0.5 else 1)" || { echo "FAIL $name: returned late"; failed=1; }
    python3 -c "import sys; sys.exit(0 if $rms > 0.05 else 1)" || { echo "FAIL $name: nothing was heard"; failed=1; }
}

heard file 1.0 play "$work/tone.wav"
heard slot 1.0 play "$work/data.chk" --slot "Beep 1" --device go
# A folder with two of the route's samples, each the tone: the first
# sentence and the last, each with the pause after it.
for sample in Depart Arrive; do
    "$cli" record "$work/voice" "$sample" --from "$work/tone.wav" >/dev/null
done
heard sentences 2.9 play "$work/voice" --sentences

# Ctrl+C a second into a 10 s sound.
sox -n -r 22050 -c 1 -b 16 "$work/long.wav" synth 10.0 sine 440 vol 0.5
python3 - "$cli" "$work/long.wav" <<'PY' || failed=1
import signal, subprocess, sys, time
player = subprocess.Popen([sys.argv[1], "play", sys.argv[2]], stderr=subprocess.PIPE)
time.sleep(1.0)
sent = time.monotonic()
player.send_signal(signal.SIGINT)
try:
    _, err = player.communicate(timeout=5)
except subprocess.TimeoutExpired:
    player.kill()
    print("FAIL interrupted: still playing 5 s after Ctrl+C")
    sys.exit(1)
elapsed = time.monotonic() - sent
print(f"interrupted: ended {elapsed:.3f} s after Ctrl+C, status {player.returncode}")
failed = False
if player.returncode != -signal.SIGINT:
    print(f"FAIL interrupted: status {player.returncode}, not ended by SIGINT"); failed = True
if elapsed > 1.0:
    print("FAIL interrupted: took longer than 0.5 s (with a margin of 0.5 s)"); failed = True
sys.exit(1 if failed else 0)
PY

printf 'not a sound\n' >"$work/note.txt"
if "$cli" play "$work/note.txt" 2>"$work/note.err"; then
    echo "FAIL: a text file was played"; failed=1
elif ! grep -q "cannot be played: it is not a sound file" "$work/note.err"; then
    echo "FAIL: the refusal does not say why"; cat "$work/note.err"; failed=1
fi
exit $failed
