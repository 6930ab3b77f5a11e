// print: puzzles from files (or made by the graded generator) to one PDF
// booklet, each grid labelled with its number, level, score and seed, an
// answer key of the counter's solutions. A bad line, an unreadable input or
// an output that cannot be written leaves no file under the output's name.
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

#include "cli/CommonOptions.h"
#include "formats/PuzzleBook.h"
#include "generator/GradedGenerator.h"

struct PrintOptions {
    std::vector<std::string> files;
    std::string output;          // -o; "-" for standard output
    bool force = false;          // write over an existing output
    BookSettings book;
    // Made instead of read: a level or an ER range given, the seeds
    // seed .. seed + count - 1.
    std::string level;
    std::string er;              // "MIN-MAX" of Sudoku Explainer's ER, or one ER
    GradeTarget target;          // of the above, set by CheckPrintChoice
    std::string symmetry = "rotate180";
    long long seed = 0;
    long long count = 1;
    // As given, for options.book.
    int perPage = 4;
    std::string paper = "a4";
    std::string answers = "end";
};

// The print subcommand with its options and files, into options.
CLI::App* AddPrintCommand(CLI::App& app, PrintOptions& options);
// After parsing: files or --level, the generator's options only with the
// latter; sets options.book from the texts given. Throws CLI::ParseError.
void CheckPrintChoice(const CLI::App& print, PrintOptions& options);

int RunPrint(const CommonOptions& common, const PrintOptions& options);

// One input line as print reads it: a puzzle, or a seed, a tab and a
// puzzle (generate --with-seed); anything after a further tab (the rating
// of --with-rating) is passed over. False when it is neither.
bool ReadPrintLine(const std::string& text, Luach& puzzle, long long& seed, bool& seedKnown);

// The label under a grid: "No. 12 · Hard 4.2 · seed 42" (with an ER after
// the score when it is known: "Diabolical 8.2 · ER 8.3").
std::string GridLabel(long long number, const std::string& levelAndScore, long long seed, bool seedKnown);
