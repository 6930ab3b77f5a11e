#!/usr/bin/env bash
# Runs every benchmark program of a build folder once on a small sample
# (KAVLET_BENCH_QUICK=1), as a smoke test: a benchmark that fails its own
# validation fails the run.
#   scripts/bench-smoke.sh build-folder
set -euo pipefail
build=${1:-build}
shopt -s nullglob
for binary in "$build"/bench/*_bench; do
    [ -x "$binary" ] || continue
    echo "-- $(basename "$binary")"
    KAVLET_BENCH_QUICK=1 QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$binary" --benchmark_min_time=0.01
done
