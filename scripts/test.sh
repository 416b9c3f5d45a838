#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors under
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset dev
cmake --build --preset dev

# Fuzzing: each fuzz target runs for a short, fixed time under libFuzzer
# (about a minute in all); ctest below replays their seed corpora.
if command -v clang++-14 >/dev/null; then
    scripts/fuzz.sh 12
else
    echo "clang++-14 is not installed: the fuzz targets are not run"
fi

ctest --preset dev -j "$(nproc)"
