#!/usr/bin/env bash
# Runs the scripted window runs (tests/window/*.sh, CTest label "window") side by side
# under virtual displays; each checks its pictures, which stay in BUILD_DIR/window/<run>/.
# BUILD_DIR picks the build (default: build); extra arguments go to ctest (-R arena).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
[ -x "$build/app/kestrivon" ] || { echo "window-run: $build/app/kestrivon is not built" >&2; exit 1; }
ctest --test-dir "$build" -L window -j "$(nproc)" --output-on-failure "$@"
