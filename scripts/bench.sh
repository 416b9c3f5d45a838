#!/usr/bin/env bash
# Installs what is missing, builds the benchmark program (Release) and runs
# it: a table of the jobs' speed, memory and window liveness. Arguments go to
# the program: --folder FOLDER (where its inputs are made, /var/tmp by
# default), --runs N, --keep (leaves the inputs for profiling by hand).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset bench
cmake --build --preset bench --target tollmere_bench
exec build/bench/bench/tollmere_bench "$@"
