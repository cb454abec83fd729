#!/usr/bin/env bash
# Builds everything and runs every test: the whole program in the play command's own release
# build, the decoders' fuzz targets for about a minute, then the core again under AddressSanitizer
# and UndefinedBehaviorSanitizer. Each stage prints its wall time, so a change that makes one
# slower shows in its own log.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"
started=$SECONDS
stage_started=$SECONDS
stage() {
  echo "== $1: $((SECONDS - stage_started)) s (total $((SECONDS - started)) s)"
  stage_started=$SECONDS
}
# A build folder made before by another generator keeps it; a new one uses Ninja.
generator() {
  [ -f "$1/CMakeCache.txt" ] || echo "-GNinja"
}

scripts/deps.sh

# Every C++ file as clang-format writes it (the repository's .clang-format); a difference fails.
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror; then
  echo "clang-format: the files above differ from the project style (clang-format -i fixes them)"
  exit 1
fi
stage "packages and clang-format"

# Fails, showing the compiler's messages, when the build logged in $2 failed or warned.
no_warnings() {
  if [ "$1" -ne 0 ] || grep -q 'warning:' "$2"; then
    grep -v '^\[' "$2"
    echo "$3 failed or printed the warnings above"
    exit 1
  fi
}

# The play command's build (Release, where the optimiser sees more and warns of more) prints no
# warning: it is the first build a newcomer makes. The tests are built in the same folder on top
# of it, so the program they test is compiled once, with the flags it ships with, and any warning
# there fails too.
build_log="$(mktemp)"
status=0
scripts/build_play.sh >"$build_log" 2>&1 || status=$?
no_warnings "$status" "$build_log" "the play command's build"
stage "play build"

cmake -S . -B build/release -DQUORVANE_BENCHMARKS=ON >/dev/null
status=0
cmake --build build/release -j"$jobs" >"$build_log" 2>&1 || status=$?
no_warnings "$status" "$build_log" "the test build"
rm -f "$build_log"
stage "test build"

QT_QPA_PLATFORM=offscreen ctest --test-dir build/release --output-on-failure -j"$jobs"
stage "tests"

# The decoders under libFuzzer with the address and undefined-behaviour sanitizers (clang, which
# also catches a number too large for the integer it is converted to): each target runs for a
# bounded time on the corpus kept in tests/fuzz/corpus; what it adds goes to a scratch folder.
# shellcheck disable=SC2046
CC=clang-14 CXX=clang++-14 cmake $(generator build/fuzz) -S . -B build/fuzz \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_FUZZ=ON -DQUORVANE_CORE_ONLY=ON \
  -DQUORVANE_BENCHMARKS=OFF -DQUORVANE_WERROR=ON >/dev/null
cmake --build build/fuzz -j"$jobs"
stage "fuzz build"

# The targets run side by side, as many at once as there are cores, so each has a core of its own
# for its whole time.
scratch="$(mktemp -d)"
fuzz() {
  mkdir -p "$scratch/$1"
  build/fuzz/tests/fuzz/fuzz_"$1" -max_total_time=12 -rss_limit_mb=2048 \
    -artifact_prefix="$scratch/" "$scratch/$1" tests/fuzz/corpus/"$1" >"$scratch/$1.log" 2>&1
}
targets=(framing dispatch deck recover records pictures sounds lists)
for ((first = 0; first < ${#targets[@]}; first += jobs)); do
  running=()
  for target in "${targets[@]:first:jobs}"; do
    fuzz "$target" &
    running+=("$!:$target")
  done
  for entry in "${running[@]}"; do
    target="${entry#*:}"
    if ! wait "${entry%%:*}"; then
      tail -40 "$scratch/$target.log"
      echo "fuzz_$target found a fault; its input is in $scratch"
      exit 1
    fi
    echo "fuzz_$target: $(grep -E '^Done' "$scratch/$target.log")"
  done
done
rm -rf "$scratch"
stage "fuzz runs"

# shellcheck disable=SC2046
cmake $(generator build/asan) -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_CORE_ONLY=ON \
  -DQUORVANE_SANITIZE=ON -DQUORVANE_BENCHMARKS=OFF -DQUORVANE_WERROR=ON >/dev/null
cmake --build build/asan -j"$jobs"
stage "sanitizer build"
ctest --test-dir build/asan --output-on-failure -j"$jobs"
stage "sanitizer tests"
