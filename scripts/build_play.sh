#!/usr/bin/env bash
# Builds the game as the play command runs it (Release, in build/release). The test command
# builds it first, fails on any warning the compiler prints here, and then builds and runs the
# tests in the same folder, so a newcomer's first build is the one the tests passed on.
set -euo pipefail
cd "$(dirname "$0")/.."
# A folder made before by another generator keeps it; a new one uses Ninja.
generator=()
[ -f build/release/CMakeCache.txt ] || generator=(-G Ninja)
cmake "${generator[@]}" -S . -B build/release -DCMAKE_BUILD_TYPE=Release \
  -DQUORVANE_BENCHMARKS=OFF >/dev/null
cmake --build build/release --target quorvane -j"$(nproc)"
