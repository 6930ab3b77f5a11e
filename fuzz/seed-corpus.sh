#!/usr/bin/env bash
# Fills a fuzz target's corpus folder with seeds in the form that target
# reads, from the project's fixtures and a sample of the puzzle sets.
# A corpus that already holds inputs is left as it is.
#   fuzz/seed-corpus.sh target corpus-folder puzzle-set-folder
set -euo pipefail
target=$1 corpus=$2 puzzles=$3
[ -n "$(ls -A "$corpus" 2>/dev/null)" ] && exit 0

# Every step-th puzzle of the sets matching pattern, one file each,
# through a filter that turns the puzzle line into the target's form.
sample_puzzles() {
    local pattern=$1 step=$2 filter=$3 set name
    [ -d "$puzzles" ] || return 0
    for set in "$puzzles"/$pattern.txt; do
        [ -f "$set" ] || continue
        name=$(basename "$set" .txt)
        awk -v step="$step" '(NR - 1) % step == 0' "$set" | while IFS= read -r puzzle; do
            printf '%s\n' "$puzzle" | $filter >"$corpus/$name-$filter-$(printf '%s' "$puzzle" | cksum | cut -d' ' -f1)"
        done
    done
}

fixtures() {
    local fixture
    for fixture in tests/data/$1; do
        [ -f "$fixture" ] && cp "$fixture" "$corpus/fixture-$(basename "$fixture")"
    done
    return 0
}

# A puzzle line as a board file: nine lines of nine digits, 0 for empty.
as_board_file() { tr '.' '0' | fold -w 9; }
# A puzzle line as it is: one character a cell.
as_line() { cat; }
# A puzzle line after the two settings bytes of fuzz_board_commands (save to
# the file itself, no size limit).
as_saved_line() { printf '\000\000'; cat; }
# A puzzle line after the four settings bytes of fuzz_cli_lines (two threads,
# batches of eight, one a worker slow).
as_cli_input() { printf '\001\007\000\002'; cat; }
# A puzzle line one cell text a line, as the grid writes them.
as_cell_texts() { tr '.' '0' | fold -w 1; }
# A puzzle line after the three bytes of fuzz_neighbour_move (orbits taken
# away and put in, symmetry, seed): -1+1, -2+3 with 180-degree rotation,
# -3+0, -0+2 mirrored.
as_move_1_1() { printf '\005\000\001'; cat; }
as_move_2_3() { printf '\016\001\002'; cat; }
as_move_3_0() { printf '\003\000\003'; cat; }
as_move_0_2() { printf '\010\003\004'; cat; }

case "$target" in
fuzz_board_file)
    fixtures 'board_*'
    sample_puzzles '*' 200 as_board_file
    ;;
fuzz_board_commands)
    # Two bytes of settings (where Save writes, the answer to "replace?", a
    # size limit: 0 none, 40 below a board's 90 bytes, 89 one byte short,
    # 90 just enough), then a board file.
    for fixture in tests/data/board_*; do
        [ -f "$fixture" ] || continue
        for settings in '\000\000' '\001\000' '\002\000' '\003\000' '\004\000' '\000\050' '\001\050' \
            '\002\050' '\003\050' '\000\131' '\003\132'; do
            { printf "$settings"; cat "$fixture"; } >"$corpus/$(basename "$fixture")-$(printf "$settings" | od -An -tx1 | tr -d ' ')"
        done
    done
    # Puzzle lines as one-line board files, as Paste reads them.
    sample_puzzles 'qqwing*' 500 as_saved_line
    ;;
fuzz_solve)
    # A solve of a hard puzzle runs to the iteration limit (a second or so in
    # this build): few of those, more of the quick ones.
    sample_puzzles 'qqwing*' 200 as_line
    sample_puzzles '17clue*' 1000 as_line
    sample_puzzles 'forum_hardest*' 1000 as_line
    sample_puzzles 'qqwing*' 1000 as_cell_texts
    # Puzzles without a solution whose search guesses and steps back before
    # it runs out: what the grid shows after "No solution" is checked there.
    sample_puzzles 'no_solution*' 1 as_line
    # A solved grid, then the same with a marker, a number above 9, a huge
    # and a negative number, and junk in one cell.
    solved=534678912672195348198342567859761423426853791713924856961537284287419635345286179
    printf '%s\n' "$solved" >"$corpus/solved"
    for odd in -5 -3 10 99999999999 -2147483648 x7; do
        printf '%s\n' "$solved" | fold -w 1 | sed "41s/.*/$odd/" >"$corpus/solved-with-$odd"
    done
    ;;
fuzz_trace_file)
    # Quick solves and a few that run to the iteration limit, whose traces
    # are hundreds of chunks.
    sample_puzzles 'qqwing*' 400 as_line
    sample_puzzles '17clue*' 1000 as_line
    ;;
fuzz_generate)
    # percent, seed, mode: -1 none, 0 "Multiple", 1 "Unique".
    n=0
    for seed in "50\n42\n0" "10\n42\n1" "90\n42\n1" "100\n7\n0" "0\n7\n0" "-5\n7x\n0" "50\n \n0" \
        "50\n 42\n1" "abc\n\t42\n0" "2147483648\n-2147483649\n1" "50\n42\n-1" "33\n123456789012\n0"; do
        n=$((n + 1))
        printf -- "$seed" >"$corpus/generate-$n"
    done
    ;;
fuzz_history)
    fixtures 'history_*'
    ;;
fuzz_rate)
    # Puzzles of every level, those without a solution, and a solved grid
    # with a wrong digit typed in.
    sample_puzzles '*' 50 as_line
    sample_puzzles 'no_solution*' 1 as_line
    solved=534678912672195348198342567859761423426853791713924856961537284287419635345286179
    printf '%s\n' "$solved" >"$corpus/solved"
    printf '%s\n' "${solved:0:40}.${solved:41}" >"$corpus/solved-but-one"
    printf '%s\n' "4${solved:1:39}..${solved:42}" >"$corpus/solved-wrong"
    ;;
fuzz_se_rate)
    # Puzzles of every level, those without a solution, a solved grid and
    # the same with one cell empty.
    sample_puzzles '*' 50 as_line
    sample_puzzles 'no_solution*' 1 as_line
    solved=534678912672195348198342567859761423426853791713924856961537284287419635345286179
    printf '%s\n' "$solved" >"$corpus/solved"
    printf '%s\n' "${solved:0:40}.${solved:41}" >"$corpus/solved-but-one"
    ;;
fuzz_neighbour_move)
    sample_puzzles '*' 200 as_move_1_1
    sample_puzzles 'forum_hardest*' 400 as_move_2_3
    sample_puzzles '17clue*' 400 as_move_3_0
    sample_puzzles 'qqwing*' 400 as_move_0_2
    ;;
fuzz_puzzle_book)
    # Settings bytes (paper, grids a page, answer key), the title, then
    # puzzles and their labels.
    n=0
    for settings in '\000\000\000' '\001\001\001' '\000\002\002' '\001\003\000'; do
        n=$((n + 1))
        {
            printf "$settings\nPuzzles \303\251t\303\251 \342\202\254 (%d)\n" "$n"
            awk -v n="$n" 'NR % 97 == n { print; print "No. " NR }' "$puzzles"/qqwing_any_2000.txt 2>/dev/null | head -n $((4 * n))
        } >"$corpus/book-$n"
    done
    ;;
fuzz_cli_lines)
    # Settings (threads, batch, window, slow worker), then lines: 0x02 k a
    # puzzle, 0x01 a b (256 a + b) blanks; 4015 blanks after a puzzle make a
    # line at the limit of 4096, 4016 one over it.
    printf '\003\007\000\003\002\000\n\002\001\n# comment\n\n bad line \000\377\n\002\003\r\n\002\002' >"$corpus/lines-mixed"
    printf '\001\000\000\000\002\000\001\017\257\n\002\001\001\017\260\n\002\002\001\040\000\n' >"$corpus/lines-at-the-limit"
    printf '\005\077\001\001\002\000\n\002\001\n\002\002\n\002\003\n\002\000\n\002\001\n' >"$corpus/lines-slow"
    sample_puzzles 'qqwing*' 500 as_cli_input
    ;;
fuzz_check)
    fixtures '*'
    sample_puzzles '*' 100 as_line
    # Boards on the counter's cap: exactly 1008 and exactly 1009 solutions.
    printf '%s\n' '......9.2...19....1..3......5.7....342.8............5.9....72....741.6.5.......79' >"$corpus/exactly-1008"
    printf '%s\n' '.......1.6..1.53.8.9..4.5.78..7.1.2...6........3.......6..3.28.2.......5......1..' >"$corpus/exactly-1009"
    ;;
*)
    fixtures '*'
    sample_puzzles '*' 100 as_line
    ;;
esac
