#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each one for the
# given number of seconds, then prints how many inputs each one ran.
#
# Run by hand (the test command does not run it: random inputs would make its
# verdict change from run to run; ctest replays the committed seeds instead):
#
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
#
# for example scripts/fuzz.sh 60, or scripts/fuzz.sh 300 extract build.
# It needs clang++-14 (scripts/install-deps.sh installs it).
#
# Targets: container generate extract build probe intake ogg_check phrases (all by default).
# FUZZ_PARALLEL=2 runs two targets at a time (one process each).
# Inputs that reach new code are kept in build/libfuzzer/corpus/<target>/, the
# committed seeds in fuzz/corpus/<target>/ are only read. A crash, a leak or a
# sanitizer report stops with a failure and leaves the input in
# build/libfuzzer/artifacts/<target>/; once fixed, copy it into fuzz/corpus/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(container generate extract build probe intake ogg_check phrases)
parallel="${FUZZ_PARALLEL:-1}"
build="build/libfuzzer"
max_len=4096 # room for a header of 140 modules, their data and 15 sounds
# Sounds are read whole, so their inputs may be as large as a sound that
# declares or holds far more than it takes: 1 MiB.
sound_max_len=1048576
# The intake converts what it takes; no input may cost more memory than this.
intake_rss_limit_mb=1024
intake_malloc_limit_mb=256

compiler="$(command -v clang++-14 || command -v clang++ || true)"
if [ -z "$compiler" ]; then
    echo "fuzz.sh: clang++ is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
fi

cmake --preset fuzz -DCMAKE_CXX_COMPILER="$compiler" >/dev/null
cmake --build --preset fuzz --target "${targets[@]/#/fuzz_}"

# The jobs write their inputs and outputs into a folder on a RAM disk.
scratch_root=/dev/shm
[ -w "$scratch_root" ] || scratch_root="${TMPDIR:-/tmp}"
scratch="$(mktemp -d "$scratch_root/tollmere-fuzz.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

# A smaller quarantine for freed memory keeps a long run well below
# libFuzzer's memory limit: the jobs free much small memory per input.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:quarantine_size_mb=64}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

run_target() {
    local target="$1"
    local corpus="$build/corpus/$target" artifacts="$build/artifacts/$target"
    mkdir -p "$corpus" "$artifacts" "$scratch/$target"
    local limits=(-max_len="$max_len")
    case "$target" in
    probe) limits=(-max_len="$sound_max_len") ;;
    intake)
        limits=(-max_len="$sound_max_len" -rss_limit_mb="$intake_rss_limit_mb"
            -malloc_limit_mb="$intake_malloc_limit_mb")
        ;;
    esac
    TOLLMERE_FUZZ_SCRATCH="$scratch/$target" "$build/fuzz/fuzz_$target" \
        "${limits[@]}" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
        -dict=fuzz/fuzz.dict -artifact_prefix="$artifacts/" \
        "$corpus" "fuzz/corpus/$target" >"$build/fuzz-$target.log" 2>&1
}

declare -A status
pending=("${targets[@]}")
while [ ${#pending[@]} -gt 0 ]; do
    batch=("${pending[@]:0:$parallel}")
    pending=("${pending[@]:$parallel}")
    declare -A pids=()
    for target in "${batch[@]}"; do
        run_target "$target" &
        pids[$target]=$!
    done
    for target in "${batch[@]}"; do
        if wait "${pids[$target]}"; then status[$target]=0; else status[$target]=$?; fi
    done
    unset pids
done

total=0
failed=0
for target in "${targets[@]}"; do
    log="$build/fuzz-$target.log"
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
    runs="${runs:-0}"
    total=$((total + runs))
    if [ "${status[$target]}" -eq 0 ]; then
        printf '%-10s %12d executions in %ss\n' "$target" "$runs" "$seconds"
    else
        failed=1
        printf '%-10s FAILED after %d executions; log: %s\n' "$target" "$runs" "$log"
        tail -n 60 "$log"
    fi
done
printf '%-10s %12d executions\n' "all" "$total"
exit "$failed"
