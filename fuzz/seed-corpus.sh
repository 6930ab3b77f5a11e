#!/usr/bin/env bash
# Fills a fuzz target's corpus folder with seeds: board files of the
# project's fixtures and a sample of the shared puzzle sets.
#   fuzz/seed-corpus.sh target corpus-folder shared-data-folder
set -euo pipefail
target=$1 corpus=$2 shared=$3
[ -n "$(ls -A "$corpus" 2>/dev/null)" ] && exit 0

for fixture in tests/data/*; do
    [ -f "$fixture" ] && cp "$fixture" "$corpus/fixture-$(basename "$fixture")"
done
if [ -d "$shared" ]; then
    for set in "$shared"/*.txt; do
        name=$(basename "$set" .txt)
        # Every 100th puzzle, one file each.
        awk -v dir="$corpus" -v name="$name" 'NR % 100 == 1 { print > (dir "/" name "-" NR) ; close(dir "/" name "-" NR) }' "$set"
    done
fi
