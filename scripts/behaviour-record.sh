#!/usr/bin/env bash
# Writes what kavlet-cli gives for a fixed set of inputs into one folder, so
# that a change meant to keep every text, count, rating and trace byte can be
# held against the same record made before it:
#     scripts/behaviour-record.sh build/src/cli/kavlet-cli before/
#     ... change, rebuild ...
#     scripts/behaviour-record.sh build/src/cli/kavlet-cli after/ && diff -r before after
# Traces are kept as checksums; everything else as the output itself. The
# runs take their files by names relative to a scratch folder, so no message
# holds a path that differs between records; GO - Solve seeds its guesses
# from the clock, so where faketime is installed (Debian's faketime) every
# run sees the same moment, and the solve record repeats exactly.
set -euo pipefail
cli=$(realpath "$1")
out=$2
here=$(cd "$(dirname "$0")/.." && pwd)
data="$here/tests/data/puzzles"
mkdir -p "$out"
out=$(realpath "$out")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

clock=()
command -v faketime >/dev/null 2>&1 && clock=(faketime -f '2027-01-01 00:00:00')

sample() { head -n "$2" "$data/$1"; }
sample qqwing_any_2000.txt 300 > "$work/any.txt"
sample 17clue_2000.txt 200 > "$work/17.txt"
sample forum_hardest_1905_11plus_2000.txt 60 > "$work/hard.txt"
cat "$work/any.txt" "$work/17.txt" "$work/hard.txt" > "$work/all.txt"

run() { # NAME ARGS...: standard output, standard error and status of one run
    local name=$1; shift
    set +e
    (cd "$work" && "${clock[@]}" "$cli" "$@" > "$out/$name.out" 2> "$out/$name.err")
    echo $? > "$out/$name.status"
    set -e
}

run check check -q --solution all.txt
run rate rate -q all.txt
run rate-explain rate -q --explain any.txt 17.txt
run rate-se rate --se -q --explain any.txt 17.txt hard.txt
run search search -q --seed 4 --steps 300 any.txt
mkdir -p "$work/traces"
run solve solve -q --trace-dir traces any.txt hard.txt
(cd "$work/traces" && find . -type f -print0 | sort -z | xargs -0 sha256sum) > "$out/solve-traces.sha256"
for mode in unique multiple; do
    run "generate-$mode" generate -q --mode "$mode" --seed 1000 --count 40 --with-seed
done
run generate-percent generate -q --mode multiple --percent 40 --seed 7 --count 40
for level in easy medium hard fiendish diabolical; do
    run "generate-$level" generate -q --level "$level" --seed 1 --count 4 --with-seed --with-rating
done
for symmetry in none rotate90 mirror diagonal; do
    run "generate-sym-$symmetry" generate -q --level medium --symmetry "$symmetry" --seed 3 --count 3 --with-rating
done
run generate-score generate -q --score 4.2-4.6 --seed 7 --count 3 --with-seed --with-rating
# Bad input and usage
printf '123\n%s\n' "$(head -n 1 "$work/any.txt")" > "$work/bad.txt"
run bad-line check -q bad.txt
run usage-none
run usage-unknown frobnicate
run usage-seed generate --seed abc
