#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors under
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DTOLLMERE_WERROR=ON -DTOLLMERE_SANITIZE=ON
cmake --build build/test

# Fuzzing: each fuzz target runs for a short, fixed time under libFuzzer
# (about a minute in all); ctest below replays their seed corpora.
if command -v clang++-14 >/dev/null; then
    scripts/fuzz.sh 12
else
    echo "clang++-14 is not installed: the fuzz targets are not run"
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
