// generate --level / --score / --er: puzzles of the difficulty asked for, from the
// seeds S, S+1, ..., by the graded generator. Each line is the puzzle, after
// its seed and a tab with --with-seed, and followed by a tab and the level,
// the score and the hardest technique (tab-separated) with --with-rating.
#pragma once

#include <CLI/CLI.hpp>

#include <string>

#include "cli/CommonOptions.h"
#include "cli/GenerateSubcommand.h"
#include "generator/GradedGenerator.h"

struct GradedGenerateOptions {
    std::string level;        // easy .. diabolical; empty: none given
    std::string score;        // "MIN-MAX" or one score, with at most one decimal; empty: none given
    std::string er;           // the same for Sudoku Explainer's ER
    std::string symmetry = "rotate180";
    bool notMinimal = false;
    bool withRating = false;
    int seconds = 30;         // --time: a seed's search gives up after it
    GradedRequest request;    // set from the above by CheckGradedOptions
};

// Adds --level, --score, --er, --symmetry, --not-minimal, --with-rating and
// --time to the generate subcommand.
void AddGradedOptions(CLI::App& generate, GradedGenerateOptions& options);

// True when --level or --score was given.
bool GradedAsked(const GradedGenerateOptions& options);

// After parsing generate: --mode (with --percent) or --level / --score, not
// both, and the graded options only with the latter; fills options.request.
// Throws CLI::RequiredError or CLI::ValidationError, also for a bad score
// range or one no technique can meet.
void CheckGenerateChoice(const CLI::App& generate, GradedGenerateOptions& options);

// A score "4.4" as tenths; false when the text is not a score from 0.0 to
// 99.9 with at most one decimal.
bool ParseTenths(const std::string& text, int& tenths);

// "<puzzle>" with the options' extras; "-" in place of the puzzle when the
// search gave up. Safe on many threads at once.
std::string GradedPuzzleLine(const GradedGenerateOptions& options, int seed, bool withSeed, bool& found);

int RunGradedGenerate(const CommonOptions& common, const GenerateOptions& generate, const GradedGenerateOptions& options);
