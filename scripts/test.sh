#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors under
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

# The product code keeps the project's clang-format style.
format_failures="$(clang-format-14 --dry-run --Werror \
    audio/*.cpp audio/*.h core/*.cpp core/*.h playback/*.cpp playback/*.h \
    ui/*.cpp ui/*.h cli/*.cpp cli/*.h 2>&1 || true)"
if [ -n "$format_failures" ]; then
    echo "$format_failures" | head -40
    echo "test.sh: the code above is not clang-formatted (clang-format-14 -i FILE fixes it)" >&2
    exit 1
fi

cmake --preset dev
cmake --build --preset dev

# ctest replays the fuzz targets' seed corpora (fuzz/corpus/), the same
# inputs every run. Random fuzzing is run by hand: scripts/fuzz.sh.
ctest --preset dev -j "$(nproc)"
