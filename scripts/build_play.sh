#!/usr/bin/env bash
# Builds the game as the play command runs it (Release, in build/release). The test command
# builds it too and fails on any warning the compiler prints here, so a newcomer's first build
# is as clean as the test build.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUORVANE_BENCHMARKS=OFF >/dev/null
cmake --build build/release --target quorvane -j"$(nproc)"
