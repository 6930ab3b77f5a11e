#!/usr/bin/env bash
# Kavlet's levels beside qqwing's: kavlet-cli generate --level makes COUNT
# puzzles a level (seeds from SEED on), qqwing --solve --stats --csv names
# its own level for each, and the table says how many agree, with qqwing's
# levels merged as Easy = Simple or Easy, Medium = Intermediate, and Expert
# for Hard and above. The puzzles that disagree are listed with the
# technique Kavlet rated them by.
#   scripts/generate-vs-qqwing.sh [build-folder] [count] [seed] [symmetry]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
count=${2:-100}
seed=${3:-1}
symmetry=${4:-rotate180}
cli="$build/src/cli/kavlet-cli"
for tool in qqwing "$cli"; do
    command -v "$tool" >/dev/null || { echo "generate-vs-qqwing: $tool is missing" >&2; exit 1; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

status=0
for level in easy medium hard fiendish diabolical; do
    case $level in
        easy) expected="Simple|Easy" ;;
        medium) expected="Intermediate" ;;
        *) expected="Expert" ;;
    esac
    "$cli" generate -q --level "$level" --symmetry "$symmetry" --seed "$seed" --count "$count" --with-rating \
        > "$out/$level.txt"
    cut -f1 "$out/$level.txt" | qqwing --solve --stats --csv 2>/dev/null | tail -n +2 | awk -F, '{print $11}' \
        > "$out/$level.qq"
    agree=$(grep -cxE "$expected" "$out/$level.qq" || true)
    made=$(wc -l < "$out/$level.txt")
    percent=$(awk -v a="$agree" -v n="$made" 'BEGIN { printf "%.1f", n ? 100 * a / n : 0 }')
    echo "$level: $agree of $made as qqwing ($expected), $percent% | qqwing:" \
        "$(sort "$out/$level.qq" | uniq -c | awk '{printf "%s %s  ", $2, $1}')"
    paste "$out/$level.txt" "$out/$level.qq" | awk -F'\t' -v e="^($expected)\$" '$5 !~ e {print "    " $1 "  " $2 " " $3 " (" $4 "), qqwing " $5}'
    awk -v a="$agree" -v n="$made" 'BEGIN { exit !(n > 0 && 100 * a >= 99 * n) }' || status=1
done
exit $status
