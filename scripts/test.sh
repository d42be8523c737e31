#!/usr/bin/env bash
# Builds everything and runs every test: unit and screen tests through CTest, the
# sanitizer build of the engine and core tests, and the scripted window run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# Benchmarks only prove here that they run (briefly); their figures are read by people.
for b in build/bench/*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  out=$(KESTRIVON_QUIET=1 "$b" --benchmark_min_time=0.01 2>/dev/null)
  grep -E '^(BM_|Benchmark)' <<<"$out" || true
done

if [ "${SKIP_SANITIZERS:-0}" != 1 ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON
  cmake --build build-asan -j "$jobs"
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
fi

if [ -x scripts/window-run.sh ]; then
  bash scripts/window-run.sh
fi
