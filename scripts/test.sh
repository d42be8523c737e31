#!/usr/bin/env bash
# Builds everything and runs every test: the unit, screen and server tests and the
# scripted window runs (label "window", under Xvfb) side by side through CTest, the
# benchmarks briefly, then the whole suite but the window runs again in a build with
# address and undefined-behaviour sanitizers (SKIP_SANITIZERS=1 leaves that out).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
# The compiler cache hits across clones in other folders, whatever their path.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

# The house style first: it fails in seconds, before any build.
bash scripts/check-format.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# Benchmarks only prove here that they run (briefly); their figures are read by people.
bench_errors=$(mktemp)
for b in build/bench/*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  if ! out=$(KESTRIVON_QUIET=1 BENCH_SECONDS=0.3 "$b" --benchmark_min_time=0.01 2>"$bench_errors"); then
    echo "test.sh: $b failed:" >&2
    tail -n 20 "$bench_errors" >&2
    exit 1
  fi
  grep -E '^(BM_|Benchmark)' <<<"$out" || true
done
rm -f "$bench_errors"

if [ "${SKIP_SANITIZERS:-0}" != 1 ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON
  cmake --build build-asan -j "$jobs"
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE window
fi
