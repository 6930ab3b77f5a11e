#!/usr/bin/env bash
# The logical solver's levels beside qqwing's own, puzzle by puzzle, on
# qqwing_any and 17-clue (or the sets named): qqwing's Simple and Easy count
# as Easy, Intermediate as Medium, Expert as anything harder. Prints the
# share that agree per set and lists each puzzle where they differ.
#   scripts/rate-vs-qqwing.sh [build-folder] [set...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
sets=("$@")
[ ${#sets[@]} -eq 0 ] && sets=(qqwing_any_2000 17clue_2000)
cli="$build/src/cli/kavlet-cli"
for tool in qqwing "$cli"; do
    command -v "$tool" >/dev/null || { echo "rate-vs-qqwing: $tool is missing" >&2; exit 1; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for set in "${sets[@]}"; do
    file=tests/data/puzzles/$set.txt
    "$cli" rate -q "$file" >"$out/ours"
    # qqwing's CSV: a header, then one line a puzzle, the level in field 11.
    qqwing --solve --stats --csv <"$file" | tail -n +2 | cut -d, -f11 >"$out/theirs"
    paste "$out/ours" "$out/theirs" | awk -F'\t' -v set="$set" '
        {
            ours = $2 == "Easy" || $2 == "Medium" ? $2 : "harder"
            theirs = $6 == "Simple" || $6 == "Easy" ? "Easy" : $6 == "Intermediate" ? "Medium" : "harder"
            n++
            if (ours == theirs) same++
            else printf "%s\t%s\tqqwing %s\t%s %s (%s)\n", set, $1, $6, $2, $3, $4
        }
        END { printf "%s: %d of %d the same (%.2f%%)\n", set, same, n, 100 * same / n }'
done
