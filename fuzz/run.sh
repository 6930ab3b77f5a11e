#!/usr/bin/env bash
# Builds the fuzz targets with clang (build-fuzz/) and runs each for the given
# number of seconds (default 30), starting from a seed corpus made of the
# project's fixtures and the shared puzzle sets. Stops at the first target
# that crashes or breaks a property.
#   fuzz/run.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
jobs=$(nproc 2>/dev/null || echo 2)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVLET_FUZZ=ON \
    -DKAVLET_BUILD_GUI=OFF -DKAVLET_BUILD_TESTS=OFF -DKAVLET_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$jobs"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for binary in build-fuzz/fuzz/fuzz_*; do
        [ -x "$binary" ] && targets+=("$(basename "$binary")")
    done
fi

shared=${KAVLET_SHARED_DATA:-$PWD/../shared/data}
for target in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$target
    work=build-fuzz/work/$target/run
    mkdir -p "$corpus" "$work"
    fuzz/seed-corpus.sh "$target" "$corpus" "$shared"
    echo "-- $target for ${seconds}s"
    # The targets that solve write "../Soduco.dump": keep it inside build-fuzz.
    (cd "$work" && ASAN_OPTIONS="abort_on_error=1:detect_leaks=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
        "../../../fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$PWD/../../crash-$target-" -print_final_stats=1 "../../../corpus/$target" 2>&1 | tail -n 25)
done
