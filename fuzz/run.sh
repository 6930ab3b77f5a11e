#!/usr/bin/env bash
# Builds the fuzz targets with clang (build-fuzz/) and runs each for the given
# number of seconds (default 30), several side by side, starting from a seed
# corpus made of the project's fixtures and puzzle sets. Ends with a non-zero
# status when a target crashes, hangs or breaks a property; the input that
# did it is kept as build-fuzz/crash-<target>-*.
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
# Each target runs in its own process, several side by side (at most half
# the cores, at most eight); the logs are shown in the order of the targets.
run_one() {
    local target=$1
    local corpus=build-fuzz/corpus/$target
    local log=build-fuzz/logs/$target.log
    mkdir -p "$corpus"
    fuzz/seed-corpus.sh "$target" "$corpus" "$puzzles" >"$log" 2>&1 || return 1
    # Started in a folder of build-fuzz, so that nothing can land beside the sources.
    local work=build-fuzz/work/$target/run
    mkdir -p "$work"
    (cd "$work" && ASAN_OPTIONS="abort_on_error=1:detect_leaks=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
        "$root/build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$root/build-fuzz/crash-$target-" -print_final_stats=1 "$root/$corpus") >>"$log" 2>&1
}

side_by_side=$(( $(nproc 2>/dev/null || echo 2) / 2 ))
[ "$side_by_side" -lt 1 ] && side_by_side=1
[ "$side_by_side" -gt 8 ] && side_by_side=8
echo "-- ${#targets[@]} targets for ${seconds}s each, $side_by_side at a time"
declare -A pids
running=0
for target in "${targets[@]}"; do
    if [ "$running" -ge "$side_by_side" ]; then
        wait -n || true
        running=$((running - 1))
    fi
    run_one "$target" &
    pids[$target]=$!
    running=$((running + 1))
done
failed=()
for target in "${targets[@]}"; do
    status=0
    wait "${pids[$target]}" || status=$?
    echo "-- $target"
    tail -n 25 "build-fuzz/logs/$target.log" || true
    [ "$status" -ne 0 ] && failed+=("$target (status $status)")
done
if [ ${#failed[@]} -gt 0 ]; then
    printf '%s failed; see build-fuzz/logs/\n' "${failed[@]}" >&2
    exit 1
fi
