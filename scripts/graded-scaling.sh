#!/usr/bin/env bash
# How kavlet-cli generate --level scales with threads: the same run of COUNT
# puzzles on one thread and on every core, whole-process wall times, the
# outputs compared byte for byte. Choose COUNT so that one thread takes five
# seconds or more; the figure is the speed-up over the cores.
#   scripts/graded-scaling.sh [build-folder] [level] [count] [threads (default: every core)]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
level=${2:-hard}
count=${3:-2000}
cli="$build/src/cli/kavlet-cli"
cores=${4:-$(nproc)}
[ -x "$cli" ] || { echo "graded-scaling: $cli is missing" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

run() {
    local jobs=$1 start end
    start=$(date +%s.%N)
    "$cli" generate -q --level "$level" --seed 1 --count "$count" --with-seed -j "$jobs" > "$out/$jobs.txt"
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}

one=$(run 1)
every=$(run "$cores")
cmp -s "$out/1.txt" "$out/$cores.txt" || { echo "graded-scaling: -j 1 and -j $cores differ" >&2; exit 1; }
awk -v one="$one" -v all="$every" -v n="$count" -v c="$cores" -v level="$level" 'BEGIN {
    printf "%s, %d puzzles: -j 1 %.2f s (%.0f a second), -j %d %.2f s (%.0f a second): speed-up %.2f = %.2f x threads%s\n",
        level, n, one, n / one, c, all, n / all, one / all, one / all / c, one < 5 ? " (the one-thread run is under 5 s)" : ""
}'
