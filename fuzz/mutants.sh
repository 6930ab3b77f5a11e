#!/usr/bin/env bash
# Proves the fuzz targets: each patch in fuzz/mutants/ puts one plausible
# fault into a scratch copy of the sources; the fuzz targets are built there
# and all run side by side, each for at most the given seconds (default 120)
# from a fresh seed corpus. A target catches the mutant when it stops on a
# broken property, a sanitizer report, a crash or a hang. The run ends with a
# table of which targets caught which mutant, and fails when a mutant got
# past every target or when the unchanged sources (the first row) did not
# pass every target.
#   fuzz/mutants.sh [seconds] [mutant-name...]
# KAVLET_MUTANTS_FIRST=1 stops the other targets of a mutant as soon as one
# has caught it ("stopped" in the table), which shortens the run.
# The copy lives in a temporary folder (kept with KAVLET_MUTANTS_KEEP=1);
# each run's log is <copy>/logs/<mutant>/<target>.log. Not part of ./test.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-120}
shift || true
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8

mutants=("$@")
if [ ${#mutants[@]} -eq 0 ]; then
    for patch in fuzz/mutants/*.patch; do
        mutants+=("$(basename "$patch" .patch)")
    done
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/kavlet-mutants-XXXXXX")
if [ "${KAVLET_MUTANTS_KEEP:-0}" != 1 ]; then
    trap 'rm -rf "$scratch"' EXIT
fi
copy=$scratch/src
mkdir -p "$copy"
# The sources as they stand in this working tree, tracked or new, without
# build folders.
git ls-files -z --cached --others --exclude-standard | tar -c --null -T - | tar -x -C "$copy"

build() {
    CC=clang CXX=clang++ cmake -S "$copy" -B "$copy/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVLET_FUZZ=ON \
        -DKAVLET_BUILD_GUI=OFF -DKAVLET_BUILD_TESTS=OFF -DKAVLET_BUILD_BENCH=OFF >/dev/null
    cmake --build "$copy/build-fuzz" -j "$jobs" >"$scratch/build.log" 2>&1
}

targets=()
echo "-- building the unchanged sources"
build || { tail -n 30 "$scratch/build.log"; exit 1; }
for binary in "$copy"/build-fuzz/fuzz/fuzz_*; do
    [ -x "$binary" ] && targets+=("$(basename "$binary")")
done

# Runs every target on the current copy; fills the row of results.
# A result is "caught <seconds>s (<what>)" or "-".
run_targets() {
    local name=$1 target pids=() logs="$scratch/logs/$name"
    mkdir -p "$logs"
    for target in "${targets[@]}"; do
        (
            corpus=$scratch/corpus/$name/$target
            work=$scratch/work/$name/$target/run
            temporary=$scratch/tmp/$name/$target
            mkdir -p "$corpus" "$work" "$temporary"
            (cd "$copy" && fuzz/seed-corpus.sh "$target" "$corpus" "$copy/tests/data/puzzles")
            start=$SECONDS
            status=0
            cd "$work"
            TMPDIR=$temporary ASAN_OPTIONS="abort_on_error=1:detect_leaks=1" \
                UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
                "$copy/build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
                -artifact_prefix="$logs/$target-" -print_final_stats=1 "$corpus" >"$logs/$target.log" 2>&1 &
            echo $! >"$logs/$target.pid"
            wait $! || status=$?
            elapsed=$((SECONDS - start))
            if [ -e "$logs/$target.stopped" ]; then
                echo "stopped" >"$logs/$target.result"
            elif [ "$status" -eq 0 ]; then
                echo "-" >"$logs/$target.result"
            else
                what=crash
                grep -aq "property broken" "$logs/$target.log" && what=property
                grep -aq "ERROR: AddressSanitizer\|runtime error:" "$logs/$target.log" && what=sanitizer
                grep -aq "ERROR: libFuzzer: timeout" "$logs/$target.log" && what=hang
                echo "caught ${elapsed}s ($what)" >"$logs/$target.result"
            fi
        ) &
        pids+=($!)
    done
    if [ "${KAVLET_MUTANTS_FIRST:-0}" = 1 ] && [ "$name" != "(unchanged)" ]; then
        # Once one target has caught the mutant, the others are stopped.
        while sleep 1; do
            running=0
            for pid in "${pids[@]}"; do
                kill -0 "$pid" 2>/dev/null && running=1
            done
            [ "$running" = 1 ] || break
            if grep -qs caught "$logs"/*.result; then
                for target in "${targets[@]}"; do
                    if [ ! -e "$logs/$target.result" ] && [ -s "$logs/$target.pid" ]; then
                        touch "$logs/$target.stopped"
                        kill "$(cat "$logs/$target.pid")" 2>/dev/null || true
                    fi
                done
                break
            fi
        done
    fi
    wait "${pids[@]}"
}

declare -A results
apply() { patch -p1 -d "$copy" --quiet <"$root/fuzz/mutants/$1.patch"; }
revert() { patch -p1 -R -d "$copy" --quiet <"$root/fuzz/mutants/$1.patch"; }

rows=("(unchanged)" "${mutants[@]}")
failed=0
for name in "${rows[@]}"; do
    if [ "$name" != "(unchanged)" ]; then
        echo "-- $name"
        apply "$name"
        if ! build; then
            tail -n 30 "$scratch/build.log"
            revert "$name"
            echo "$name does not build" >&2
            exit 1
        fi
    else
        echo "-- the unchanged sources"
    fi
    run_targets "$name"
    caught=0
    for target in "${targets[@]}"; do
        result=$(cat "$scratch/logs/$name/$target.result")
        results[$name,$target]=$result
        [ "$result" != "-" ] && caught=$((caught + 1))
    done
    if [ "$name" = "(unchanged)" ]; then
        [ "$caught" -eq 0 ] || { echo "the unchanged sources fail a target" >&2; failed=1; }
    else
        [ "$caught" -gt 0 ] || { echo "$name got past every target" >&2; failed=1; }
        revert "$name"
    fi
done

# The table, in Markdown.
echo
header="| mutant |"
rule="|---|"
for target in "${targets[@]}"; do
    header+=" $target |"
    rule+="---|"
done
echo "$header"
echo "$rule"
for name in "${rows[@]}"; do
    line="| $name |"
    for target in "${targets[@]}"; do
        line+=" ${results[$name,$target]} |"
    done
    echo "$line"
done
echo
echo "Each target ran at most ${seconds}s from its seed corpus; '-' is a run that passed."
[ "${KAVLET_MUTANTS_FIRST:-0}" = 1 ] && echo "'stopped': stopped once another target had caught the mutant."
[ "${KAVLET_MUTANTS_KEEP:-0}" = 1 ] && echo "Logs: $scratch/logs"
exit "$failed"
