#!/usr/bin/env bash
# Builds the game (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build_play.sh
exec build/release/quorvane "$@"
