#!/usr/bin/env bash
# Installs what is missing, builds the benchmark programs (Release) and runs
# them; each prints a Markdown table to paste into the README.
#
#   scripts/bench.sh [all|audio|contents|jobs|device] [OPTIONS]
#
#   audio     the sound jobs of tollmere-cli, whole processes, against
#             oggenc, mpg123 | oggenc, soxi and cp + sync
#   contents  the Contents window on a 1 GiB data file
#   jobs      speed, memory and window liveness of the three jobs
#   device    a data file put on a FAT32 device, against cp + cp + sync + cmp
#   all       the four, one after the other (the default)
#
# OPTIONS go to every program run: --folder FOLDER (where the inputs are
# made, /var/tmp by default), --quick (small inputs: a check, not a
# measurement); each program's --help tells its own.
set -euo pipefail
cd "$(dirname "$0")/.."

which=all
case "${1:-}" in
all | audio | contents | jobs | device)
    which=$1
    shift
    ;;
esac

scripts/install-deps.sh
cmake --preset bench >/dev/null
cmake --build --preset bench --target tollmere-cli tollmere_bench tollmere_audio_bench \
    tollmere_contents_bench

bench=build/bench/bench
echo "Measured on: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)," \
    "$(uname -sr); load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
[[ $which == all || $which == audio ]] && "$bench/tollmere_audio_bench" "$@"
[[ $which == all || $which == contents ]] && "$bench/tollmere_contents_bench" "$@"
[[ $which == all || $which == jobs ]] && "$bench/tollmere_bench" "$@"
[[ $which == all || $which == device ]] && bench/device_bench.sh build/bench/cli/tollmere-cli "$@"
exit 0
