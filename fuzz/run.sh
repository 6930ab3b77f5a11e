#!/usr/bin/env bash
# Builds the fuzz targets with clang (build-fuzz/) and runs each for the given
# number of seconds (default 30), starting from a seed corpus made of the
# project's fixtures and puzzle sets. Stops with a non-zero status
# at the first target that crashes, hangs or breaks a property; the input
# that did it is kept as build-fuzz/crash-<target>-*.
#   fuzz/run.sh [seconds] [target...]
# KAVLET_FUZZ_NO_BUILD=1 skips the build, so that several runs of single
# targets can go on side by side after one build. Each run's whole log is
# build-fuzz/logs/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8

if [ "${KAVLET_FUZZ_NO_BUILD:-0}" != 1 ]; then
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVLET_FUZZ=ON \
        -DKAVLET_BUILD_GUI=OFF -DKAVLET_BUILD_TESTS=OFF -DKAVLET_BUILD_BENCH=OFF >/dev/null
    cmake --build build-fuzz -j "$jobs"
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for binary in build-fuzz/fuzz/fuzz_*; do
        [ -x "$binary" ] && targets+=("$(basename "$binary")")
    done
fi

# The targets make their working folder below the temporary folder; the
# trace of every solve goes there, so a folder in memory keeps it cheap. Each
# run gets a folder of its own there, removed afterwards even when the target
# crashed and left its working folder behind.
temporary=${TMPDIR:-}
if [ -z "$temporary" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
    temporary=/dev/shm
fi
run_temporary=$(mktemp -d "${temporary:-/tmp}/kavlet-fuzz-XXXXXX")
trap 'rm -rf "$run_temporary"' EXIT
export TMPDIR=$run_temporary

root=$PWD
puzzles=$root/tests/data/puzzles
mkdir -p build-fuzz/logs
for target in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$target
    log=build-fuzz/logs/$target.log
    mkdir -p "$corpus"
    fuzz/seed-corpus.sh "$target" "$corpus" "$puzzles"
    echo "-- $target for ${seconds}s"
    # Started in a folder of build-fuzz, so that nothing can land beside the sources.
    work=build-fuzz/work/$target/run
    mkdir -p "$work"
    status=0
    (cd "$work" && ASAN_OPTIONS="abort_on_error=1:detect_leaks=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
        "$root/build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$root/build-fuzz/crash-$target-" -print_final_stats=1 "$root/$corpus") >"$log" 2>&1 ||
        status=$?
    tail -n 25 "$log"
    if [ "$status" -ne 0 ]; then
        echo "$target failed (status $status); see $log" >&2
        exit 1
    fi
done
