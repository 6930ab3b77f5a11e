#!/usr/bin/env bash
# Runs the solve benchmarks on every core, then pinned to two cores and to
# one (taskset), so that the ratios show what a smaller machine sees.
#   scripts/bench-cores.sh [build-folder]
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for cores in all 0,1 0; do
    for binary in "$build/bench/solve_bench" "$build/bench/dialog_solve_bench"; do
        [ -x "$binary" ] || continue
        echo "-- $(basename "$binary"), cores: $cores"
        if [ "$cores" = all ]; then
            "$binary"
        else
            taskset -c "$cores" "$binary"
        fi
    done
done
