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

# Fuzzing: each fuzz target runs for a short, fixed time under libFuzzer
# (about a minute in all); ctest below replays their seed corpora.
if command -v clang++-14 >/dev/null; then
    scripts/fuzz.sh 12
else
    echo "clang++-14 is not installed: the fuzz targets are not run"
fi

ctest --preset dev -j "$(nproc)"
