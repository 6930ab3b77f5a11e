#!/usr/bin/env bash
# Whole-process timings of kavlet-cli beside qqwing, with hyperfine: check
# over each puzzle set against qqwing --count-solutions, solve over the
# qqwing set against qqwing --solve, and generate --mode unique --count 2000
# against qqwing --generate 2000; kavlet-cli on one thread and on all cores.
# Before timing, check's counts are held against qqwing's. Figures are the
# fastest of the runs, the one least disturbed by other work on the machine;
# the means follow in brackets.
#   scripts/bench-cli.sh [build-folder] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-5}
cli="$build/src/cli/kavlet-cli"
sets=tests/data/puzzles
cores=$(nproc)
for tool in hyperfine qqwing python3 "$cli"; do
    command -v "$tool" >/dev/null || { echo "bench-cli: $tool is missing" >&2; exit 1; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

echo "== kavlet-cli $(git describe --always --dirty 2>/dev/null || echo '?'), $cores cores, $(uname -m)"

# qqwing says "The solution to the puzzle is unique." for each puzzle with
# one solution; every puzzle of the sets has one.
for set in qqwing_any_2000 17clue_2000 forum_hardest_1905_11plus_2000; do
    theirs=$(qqwing --solve --count-solutions --nosolution < "$sets/$set.txt" | grep -c "is unique" || true)
    ours=$("$cli" check -q "$sets/$set.txt" | awk -F'\t' '$2 == "1"' | wc -l)
    lines=$(wc -l < "$sets/$set.txt")
    if [ "$theirs" != "$lines" ] || [ "$ours" != "$lines" ]; then
        echo "bench-cli: $set: $lines puzzles, $theirs unique by qqwing, $ours by kavlet-cli" >&2
        exit 1
    fi
done
echo "check: every puzzle of the three sets has one solution, for qqwing and kavlet-cli"

# name, qqwing's command, kavlet-cli's command with JOBS for the threads.
time_pair() {
    local name=$1 theirs=$2 ours=$3 file="$out/$RANDOM.json"
    hyperfine --runs "$runs" --warmup 2 --style none --export-json "$file" \
        --command-name "qqwing" "$theirs" \
        --command-name "one" "${ours//JOBS/1}" \
        --command-name "all" "${ours//JOBS/$cores}" >/dev/null
    python3 - "$file" "$name" "$cores" <<'PY'
import json, sys
runs = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
name, cores = sys.argv[2], int(sys.argv[3])
qq, one, every = (runs[k]["min"] for k in ("qqwing", "one", "all"))
means = "/".join(f"{runs[k]['mean']:.3f}" for k in ("qqwing", "one", "all"))
print(f"{name:34s} qqwing {qq:7.3f} s | -j 1 {one:6.3f} s {qq / one:5.1f}x | "
      f"-j {cores} {every:6.3f} s {qq / every:6.1f}x, scaling {one / every:5.2f} = {one / every / cores:4.2f} x cores "
      f"(means {means} s)")
PY
}

for set in qqwing_any_2000 17clue_2000 forum_hardest_1905_11plus_2000; do
    time_pair "check $set" \
        "qqwing --solve --count-solutions --nosolution < $sets/$set.txt" \
        "$cli check -q -j JOBS $sets/$set.txt"
done
time_pair "solve qqwing_any_2000" \
    "qqwing --solve --one-line < $sets/qqwing_any_2000.txt" \
    "$cli solve -q -j JOBS $sets/qqwing_any_2000.txt"
time_pair "generate 2000 (unique)" \
    "qqwing --generate 2000 --one-line" \
    "$cli generate -q -j JOBS --mode unique --seed 1 --count 2000"
