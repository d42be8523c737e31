#!/usr/bin/env bash
# Builds and starts the game: in a window when there is a display, otherwise a
# short headless run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target kestrivon
if [ -n "${DISPLAY:-}" ]; then
  exec ./build/app/kestrivon "$@"
else
  exec ./build/app/kestrivon --headless --seconds 10 "$@"
fi
