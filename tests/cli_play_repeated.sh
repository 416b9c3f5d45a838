#!/usr/bin/env bash
# tollmere-cli play, a short sound many times in a row on the sound server
# that sound_server.sh starts: every run ends with status 0, none hangs (a
# run that takes 5 s for a sound of 0.15 s is stuck), and none ends in an
# assertion or a crash on its way out. How long the runs take is printed, not
# judged: the machine's load decides it.
# Usage (through sound_server.sh): cli_play_repeated.sh TOLLMERE_CLI [RUNS]
set -euo pipefail
cli=$1
runs=${2:-200}
command -v sox >/dev/null || { echo "SKIPPED: sox is missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sox -n -r 22050 -c 1 -b 16 "$work/short.wav" synth 0.15 sine 440 vol 0.5

failed=0
slowest=0
for run in $(seq "$runs"); do
    start=$(date +%s%N)
    status=0
    "$cli" play "$work/short.wav" >"$work/out" 2>"$work/err" || status=$?
    elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
    (( elapsed > slowest )) && slowest=$elapsed
    if [ "$status" -ne 0 ] || [ -s "$work/err" ]; then
        echo "FAIL run $run: status $status"
        cat "$work/err"
        failed=1
    fi
    if (( elapsed > 5000 )); then
        echo "FAIL run $run: took $elapsed ms: stuck"
        failed=1
    fi
done
echo "$runs runs; the slowest took $slowest ms"
exit $failed
